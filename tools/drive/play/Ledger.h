#pragma once

#include <string>

namespace velliora {

/// Watches a game and keeps the figures that its balance is judged by, a line of JSON for each minute.
class Ledger {
public:
    /// Call after every frame.
    void Watch();
    const std::string& Lines() const { return lines; }

private:
    struct Minute {
        int seconds = 0;
        int income = 0;  ///< What guests paid: no tips, rewards or contracts.
        int seatedSeconds = 0;
        int storySeconds = 0;
    };

    /// The seconds on end for which something holds.
    struct Streak {
        int current = 0;
        int longest = 0;  ///< In this minute, though it may have begun in an earlier one.

        void Count(bool holds);
    };

    void CountSecond();
    void WriteMinute();

    Minute minute;
    std::string lines;
    int frames = 0;
    int incomeOfHour = 0;
    Streak wait;      ///< Nothing is affordable.
    Streak openWait;  ///< The same, counted only while guests are let in.
    Streak broke;
};

}  // namespace velliora
