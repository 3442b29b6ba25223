#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace velliora {

/// A new empty folder, removed again with all it holds.
class TempFolder {
public:
    TempFolder() : path(std::filesystem::temp_directory_path() / "velliora-XXXXXX") {
        if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make a temporary folder");
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path); }

    const std::string& Path() const { return path; }
    std::string File(const std::string& name) const { return path + "/" + name; }

private:
    std::string path;
};

}  // namespace velliora
