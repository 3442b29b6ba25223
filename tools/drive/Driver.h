#pragma once

#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Game.h"

namespace velliora {

struct Screen;

/// A command that cannot be done.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words that follow a command's name.
struct Arguments {
    std::vector<std::string> words;
    std::string text;  ///< All of them, as they were written.

    const std::string& Word(std::size_t index) const;
    float Number(std::size_t index) const;
    /// A length of time, which cannot be negative: the scripted clock only goes forward.
    float Seconds(std::size_t index) const;
};

/// The real game with no window, on a scripted clock: for tests, screenshots and balancing.
class Driver {
    // Declared ahead of the game, which reads it while it starts.
    DateTime now;

public:
    static constexpr int kFramesPerSecond = 60;

    /// Returns its answer as one line of JSON, or nothing.
    using Command = std::string (*)(Driver&, const Arguments&);
    /// Call it from a static initialiser in the command's own file.
    static bool Register(const std::string& name, Command command);

    explicit Driver(const Options& options);
    ~Driver();

    void Frame();
    void Wait(double seconds);
    /// Pauses the application, moves the wall clock and resumes.
    void Away(double seconds);
    /// Moves the wall clock with no frame and no pause.
    void SetClock(DateTime time) { now = time; }

    Screen& GetScreen();

    /// Carries out one line and returns its answer.
    std::string Run(std::string_view line);
    /// Carries out every line, printing the answers. An error names its line.
    void RunScript(std::istream& script, std::ostream& answers);

    const Options options;
    Game game;

private:
    std::unique_ptr<Screen> screen;
};

}  // namespace velliora
