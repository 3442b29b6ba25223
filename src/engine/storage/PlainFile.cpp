#include "engine/storage/PlainFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <string_view>

namespace velliora::PlainFile {
namespace {

constexpr mode_t kNewFileRights = 0644;

/// What a kind of file is, in words; empty for a plain file.
std::string_view KindOf(mode_t mode) {
    if (S_ISREG(mode)) return "";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISBLK(mode) || S_ISCHR(mode)) return "a device";
    return "something else";
}

[[noreturn]] void Refuse(const std::string& path, std::string_view kind) {
    throw std::runtime_error(fmt::format("Cannot open {}: it is {}, not a file", path, kind));
}

int FlagsFor(std::string_view mode) {
    if (mode == "r") return O_RDONLY;
    if (mode == "w") return O_WRONLY | O_CREAT | O_TRUNC;
    if (mode == "a") return O_WRONLY | O_CREAT | O_APPEND;
    throw std::invalid_argument(fmt::format("No such way to open a file: {}", mode));
}

}  // namespace

void Check(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return;  // Not there yet, or unreachable: the open will say.
    if (const std::string_view kind = KindOf(status.st_mode); !kind.empty()) Refuse(path, kind);
}

void CheckIsOwn(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) Refuse(path, "a link");
    Check(path);
}

Handle Open(const std::string& path, const char* mode) {
    Check(path);
    const int flags = FlagsFor(mode);
    // Without waiting: a pipe put in the file's place since the check answers at once, and is refused below.
    const int descriptor = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, kNewFileRights);
    if (descriptor < 0) return {nullptr, std::fclose};
    struct stat status {};
    fstat(descriptor, &status);
    if (const std::string_view kind = KindOf(status.st_mode); !kind.empty()) {
        close(descriptor);
        Refuse(path, kind);
    }
    // A plain file, which from here on is read and written as any other.
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    Handle file(fdopen(descriptor, mode), std::fclose);
    if (!file) close(descriptor);
    return file;
}

Handle Create(const std::string& path) {
    unlink(path.c_str());
    // Exclusively: should anything take its place in the meantime, it is not written into.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileRights);
    if (descriptor < 0) return {nullptr, std::fclose};
    Handle file(fdopen(descriptor, "w"), std::fclose);
    if (!file) close(descriptor);
    return file;
}

}  // namespace velliora::PlainFile
