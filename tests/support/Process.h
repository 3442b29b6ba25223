#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace velliora {

/// One of the real programs, `velliora` or `velliora-drive`, in a process of its own as a player starts it: with no
/// display, no sound, its standard input and its log.
class Process {
public:
    /// What `Finish` gives for a program that was still running when its time was up, and was killed.
    static constexpr int kHung = -1000;
    static constexpr double kLongestSeconds = 60;
    /// What `Finish` gives for a program that a signal ended, which is no hang: -9 for SIGKILL.
    static constexpr int KilledBy(int signal) { return -signal; }

    /// Starts the program of that name beside the tests, or at that path, which reads `input` and then the end of its
    /// input. It has `longestSeconds` in all.
    Process(const std::string& name, const std::vector<std::string>& arguments, std::string_view input = "",
            double longestSeconds = kLongestSeconds);
    Process(const Process&) = delete;
    ~Process();

    /// Reads the log until a line holds `text`; false if the program ended first.
    bool WaitForLog(std::string_view text);
    /// As the system asks a program to end when its window is closed.
    void Stop() const;
    /// Reads the log to its end and waits for the program, within its time even when the log ends early: the exit code,
    /// `KilledBy` a signal, or `kHung`.
    int Finish();
    const std::string& Log() const { return log; }

private:
    /// Appends what the log has next; false at its end, or once the program has run too long.
    bool ReadLog();
    double SecondsLeft() const;

    pid_t process = -1;
    int logPipe = -1;
    double startedAt = 0;
    double longestSeconds;
    std::string log;
};

}  // namespace velliora
