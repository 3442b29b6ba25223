/*
 * Reads commands as lines of text and plays the game forward in fixed steps of a sixtieth of a
 * second. RunScript hands its lines to Run, which looks the first word up in a table shared by the
 * whole program and calls the function found there. Commands act through Wait, Away and Frame,
 * which move `now`, the clock the game reads through a callback. Errors travel up as exceptions,
 * and the first one ends the script.
 */
#include "drive/Driver.h"

#include <fmt/format.h>

#include <cmath>
#include <iostream>
#include <map>

#include "drive/Screen.h"
#include "engine/core/Format.h"

namespace velliora {
namespace {

// The table is built on first use, because static initialisers in several source files fill it and
// their order across files is not fixed.
std::map<std::string, Driver::Command>& Commands() {
    static std::map<std::string, Driver::Command> commands;
    return commands;
}

const bool kRegistered = Driver::Register("wait",
                                          [](Driver& driver, const Arguments& arguments) {
                                              driver.Wait(arguments.Seconds(0));
                                              return std::string();
                                          }) &&
                         Driver::Register("away", [](Driver& driver, const Arguments& arguments) {
                             driver.Away(arguments.Seconds(0));
                             return std::string();
                         });

}  // namespace

const std::string& Arguments::Word(std::size_t index) const {
    if (index >= words.size()) throw CommandError("an argument is missing");
    return words[index];
}

float Arguments::Number(std::size_t index) const {
    const auto number = ParseNumber(Word(index));
    if (!number) throw CommandError(fmt::format("\"{}\" is not a number", Word(index)));
    return static_cast<float>(*number);
}

float Arguments::Seconds(std::size_t index) const {
    const float seconds = Number(index);
    if (seconds < 0) throw CommandError(fmt::format("{} seconds: time cannot go back", Word(index)));
    return seconds;
}

bool Driver::Register(const std::string& name, Command command) {
    return Commands().emplace(name, command).second;
}

// `now` has its value before `game` is built, since members are initialised in the order of their
// declaration. The callback holds `this`, so the driver must stay at one address.
Driver::Driver(const Options& options)
    : now(options.now.value_or(WallClock::System())), options(options), game(options, [this] { return now; }) {
    Frame();
}

// Defined here, where Screen is a complete type, as the unique_ptr needs that to delete it.
Driver::~Driver() = default;

Screen& Driver::GetScreen() {
    if (!screen) screen = std::make_unique<Screen>();
    return *screen;
}

void Driver::Frame() {
    now = now + TimeSpan::FromSeconds(1.0 / kFramesPerSecond);
    game.engine.Frame(1.0f / kFramesPerSecond);
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames: 0.5 seconds runs 30, while 0.005 comes to 0.3 and runs none.
    for (int frames = ToInt(std::round(seconds * kFramesPerSecond)); frames > 0; --frames) {
        if (Device::IsQuitRequested()) return;
        Frame();
    }
}

void Driver::Away(double seconds) {
    game.engine.SetPaused(true);
    now = now + TimeSpan::FromSeconds(seconds);
    game.engine.SetPaused(false);
    Frame();
}

std::string Driver::Run(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) return {};

    // With no space in the line, find gives npos and the whole line is the name.
    const std::string name(line.substr(0, line.find(' ')));
    const auto command = Commands().find(name);
    if (command == Commands().end()) throw CommandError(fmt::format("there is no command \"{}\"", name));

    Arguments arguments;
    arguments.text = Trim(line.substr(name.size()));
    arguments.words = Split(arguments.text, ' ');
    // Repeated spaces leave empty words, which would shift the indices; `text` keeps its inner
    // spaces.
    std::erase(arguments.words, "");
    return command->second(*this, arguments);
}

void Driver::RunScript(std::istream& script, std::ostream& answers) {
    std::string line;
    for (int number = 1; !Device::IsQuitRequested() && std::getline(script, line); ++number) {
        try {
            const std::string answer = Run(line);
            if (!answer.empty()) answers << answer << '\n' << std::flush;
        } catch (const std::exception& error) {
            throw CommandError(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}

}  // namespace velliora
