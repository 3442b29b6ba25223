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
    /// What `Finish` gives for a program that was still running after `kLongestSeconds`, and was killed.
    static constexpr int kHung = -1;
    static constexpr int kLongestSeconds = 60;

    /// Starts the program of that name beside the tests, which reads `input` and then the end of its input.
    Process(const std::string& name, const std::vector<std::string>& arguments, std::string_view input = "");
    Process(const Process&) = delete;
    ~Process();

    /// Reads the log until a line holds `text`; false if the program ended first.
    bool WaitForLog(std::string_view text);
    /// As the system asks a program to end when its window is closed.
    void Stop() const;
    /// Reads the log to its end; the exit code, or `kHung`.
    int Finish();
    const std::string& Log() const { return log; }

private:
    /// Appends what the log has next; false at its end, or once the program has run too long.
    bool ReadLog();

    pid_t process = -1;
    int logPipe = -1;
    double startedAt = 0;
    std::string log;
};

}  // namespace velliora
