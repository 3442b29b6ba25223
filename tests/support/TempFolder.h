#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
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
    void Write(const std::string& name, std::string_view text) const { std::ofstream(File(name)) << text; }
    std::string Read(const std::string& name) const {
        return (std::ostringstream() << std::ifstream(File(name)).rdbuf()).str();
    }

private:
    std::string path;
};

}  // namespace velliora
