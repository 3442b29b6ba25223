/*
 * Runs a program as a child process, feeds its standard input, and collects its standard error as
 * the log. The constructor forks and starts the clock against which all later waiting is measured.
 * `WaitForLog` and `Finish` both read through `ReadLog`, which appends to the one log and gives up
 * when the time is over. `Finish` also collects the child and clears `process`, which tells the
 * destructor that nothing is left to kill.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace velliora {
namespace {

// A steady clock, so that setting the system's time neither shortens nor extends a program's time.
double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A bare name is sought in the folder of the running test program, whatever the working directory;
// a name with a slash, such as /bin/sh, is used as it is. `execve` does not search PATH.
std::string Beside(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

/// The tests' own environment, with no display and no sound. Leaks are looked for in the tests' own process, which runs
/// the same game: at its exit the window's graphics driver leaves a little of its own, which is none of the game's.
std::vector<std::string> Environment() {
    constexpr std::string_view kSet[] = {"SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=", "ASAN_OPTIONS="};
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    // The sanitizer lets a later option override an earlier one, so `detect_leaks=0` goes last.
    // The inherited values of these three variables are dropped below, which leaves one of each.
    std::vector<std::string> variables{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                       std::string("ASAN_OPTIONS=") + (sanitizer ? sanitizer : "") + ":detect_leaks=0"};
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view each = *variable;
        if (std::ranges::none_of(kSet, [&](std::string_view name) { return each.starts_with(name); })) {
            variables.emplace_back(each);
        }
    }
    return variables;
}

// The pointers lead into `texts`, which must outlive them unchanged. `execve` finds the end of the
// list by the null.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Process::Process(const std::string& name, const std::vector<std::string>& arguments, std::string_view input,
                 double longestSeconds)
    : longestSeconds(longestSeconds) {
    std::vector<std::string> command{Beside(name)};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<std::string> variables = Environment();
    // Built before the fork, so that the child need not allocate: a lock held by another thread at
    // that moment would stay locked in the child.
    const std::vector<char*> argv = Pointers(command);
    const std::vector<char*> envp = Pointers(variables);

    int inputPipe[2];
    int errorPipe[2];
    // The copies made by `dup2` lose the close-on-exec flag and survive `execve`; the original
    // ends close. Otherwise the program would hold the writing end of its own input and never read
    // its end.
    if (pipe2(inputPipe, O_CLOEXEC) != 0 || pipe2(errorPipe, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");
    startedAt = Seconds();
    process = fork();
    if (process == 0) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(inputPipe[0], STDIN_FILENO);
        dup2(nowhere, STDOUT_FILENO);
        dup2(errorPipe[1], STDERR_FILENO);
        execve(argv[0], argv.data(), envp.data());
        // Reached only if `execve` fails. `_exit` skips the exit handlers and static destructors
        // copied from the tests.
        _exit(127);
    }
    close(inputPipe[0]);
    // While this end stays open here, reading the log could never come to its end.
    close(errorPipe[1]);
    logPipe = errorPipe[0];
    // Small enough for the pipe to hold it all.
    const ssize_t written = write(inputPipe[1], input.data(), input.size());
    (void)written;
    close(inputPipe[1]);
}

Process::~Process() {
    if (process > 0) {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }
    if (logPipe >= 0) close(logPipe);
}

double Process::SecondsLeft() const {
    return longestSeconds - (Seconds() - startedAt);
}

bool Process::ReadLog() {
    const double left = SecondsLeft();
    pollfd wait{.fd = logPipe, .events = POLLIN, .revents = 0};
    // The extra millisecond keeps a short remainder from becoming a wait of zero: 0.0004 seconds
    // gives 1.
    if (left <= 0 || poll(&wait, 1, static_cast<int>(left * 1000) + 1) <= 0) return false;
    char chunk[4096];
    const ssize_t read = ::read(logPipe, chunk, sizeof(chunk));
    if (read <= 0) return false;
    log.append(chunk, read);
    return true;
}

// Searches the whole log so far, so text that came earlier is found at once, and text split
// between two reads is found too. Running out of time also gives false.
bool Process::WaitForLog(std::string_view text) {
    while (log.find(text) == std::string::npos) {
        if (!ReadLog()) return false;
    }
    return true;
}

void Process::Stop() const {
    kill(process, SIGTERM);
}

int Process::Finish() {
    // Emptied before the wait, since a program that fills the pipe would block and never end.
    while (ReadLog()) {
    }
    // A program can close its log long before it ends, or end long after: either way its time is all it has.
    constexpr useconds_t kLookAgain = 10'000;
    int status = 0;
    while (waitpid(process, &status, WNOHANG) == 0) {
        if (SecondsLeft() <= 0) {
            kill(process, SIGKILL);
            waitpid(process, nullptr, 0);
            process = -1;
            return kHung;
        }
        usleep(kLookAgain);
    }
    // The number is free for another process once collected, so the destructor must not signal it.
    process = -1;
    return WIFSIGNALED(status) ? KilledBy(WTERMSIG(status)) : WEXITSTATUS(status);
}

}  // namespace velliora
