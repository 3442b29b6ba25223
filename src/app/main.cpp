#include "app/Game.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    using namespace velliora;
    const Options options = ParseOptions(Program::Game, argc, argv);
    try {
        Game game(options, WallClock::System);
        game.engine.Quit();
        return 0;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
