#pragma once

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Format.h"

namespace velliora {

/// The folder of this run of the tests, in the system's temporary folder, which holds every `TempFolder`. It goes when
/// the run ends; a run that dies, killed or crashed, leaves it to the next run, which removes every such folder whose
/// run is over.
class RunFolder {
public:
    static const std::filesystem::path& Path() {
        static const RunFolder folder;
        return folder.path;
    }

private:
    static constexpr std::string_view kPrefix = "velliora-run-";

    RunFolder() : owner(getpid()), path(std::filesystem::temp_directory_path() / NameFor(owner)) {
        RemoveAbandoned();
        // One of an earlier run, which had this process's number, is abandoned too.
        std::filesystem::remove_all(path);
        std::filesystem::create_directory(path);
    }
    /// Only by the process that made it: a child that the tests fork and that ends leaves it in place.
    ~RunFolder() {
        std::error_code ignored;
        if (getpid() == owner) std::filesystem::remove_all(path, ignored);
    }

    static std::string NameFor(pid_t run) { return std::string(kPrefix) + ToText(run); }

    static void RemoveAbandoned() {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), ignored)) {
            const std::string name = entry.path().filename().string();
            if (!name.starts_with(kPrefix)) continue;
            const std::optional<int> run = ParseInt(name.substr(kPrefix.size()));
            // Another user's run, or one that still goes on, answers: only one that is over is gone.
            if (run && *run > 0 && kill(*run, 0) != 0 && errno == ESRCH) std::filesystem::remove_all(entry, ignored);
        }
    }

    pid_t owner;
    std::filesystem::path path;
};

/// A new empty folder, removed again with all it holds.
class TempFolder {
public:
    TempFolder() : path(RunFolder::Path() / "velliora-XXXXXX") {
        if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make a temporary folder");
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path); }

    const std::string& Path() const { return path; }
    std::string File(const std::string& name) const { return path + "/" + name; }
    void Write(const std::string& name, std::string_view text) const { std::ofstream(File(name)) << text; }
    std::string Read(const std::string& name) const {
        return (std::ostringstream() << std::ifstream(File(name)).rdbuf()).str();
    }

private:
    std::string path;
};

}  // namespace velliora
