/*
 * Opens the window, runs the game in it and turns the way it ended into an exit code.
 */
#include <filesystem>

#include "app/Game.h"
#include "engine/audio/Speaker.h"
#include "engine/core/Log.h"
#include "engine/window/Window.h"
#include "engine/window/WindowLoop.h"

int main(int argc, char** argv) {
    using namespace velliora;
    const Options options = ParseOptions(Program::Game, argc, argv);
    try {
        Window window = Window::Open("Velliora", {options.width, options.height});
        Speaker speaker(std::filesystem::path(FindAssetsFolder()).replace_filename("sounds"));
        // Declared last, so the game is destroyed before the speaker and the window.
        Game game(options, WallClock::System);
        RunInWindow(game.engine, window, "AppIcon");
        return game.engine.Quit() ? 0 : kExitUnsaved;
    } catch (const OptionError& error) {
        RefuseOptions(Program::Game, error.what());
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
