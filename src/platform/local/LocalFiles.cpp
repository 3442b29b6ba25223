#include "platform/local/LocalFiles.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/time/DateTime.h"

namespace velliora::platform {
namespace {

namespace fs = std::filesystem;

constexpr int kIndent = 2;

std::string PathIn(const std::string& folder, std::string_view name) {
    return folder.empty() ? "" : (fs::path(folder) / name).string();
}

bool WriteToDisk(const std::string& path, const std::string& text) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "w"), std::fclose);
    return file && std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

StateFile::StateFile(const std::string& folder, std::string_view name) : path(PathIn(folder, name)) {
    std::error_code error;
    if (!path.empty() && !fs::exists(path, error) && !error) Write(Data::Parse(textInMemory, path));
}

std::optional<Data> StateFile::Read() const {
    if (path.empty()) return Data::Parse(textInMemory, "memory");
    const std::ifstream file(path);
    if (!file) {
        Complain("it is missing");
        return std::nullopt;
    }
    try {
        Data data = Data::Parse((std::ostringstream() << file.rdbuf()).str(), path);
        if (!data.IsObject()) data.Fail("expected an object");
        return data;
    } catch (const DataError& error) {
        Complain(error.what());
        return std::nullopt;
    }
}

bool StateFile::Write(const Data& data) {
    const std::string text = data.ToJson(kIndent) + "\n";
    if (path.empty()) {
        textInMemory = text;
        return true;
    }
    const std::string draft = path + ".new";
    if (WriteToDisk(draft, text) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    Complain("it cannot be written");
    return false;
}

void StateFile::Complain(std::string_view reason) const {
    Log::Warning("Cannot use {}: {}", path, reason);
}

EventLog::EventLog(const std::string& folder, std::string_view name) : path(PathIn(folder, name)) {}

JsonWriter EventLog::BeginLine() {
    JsonWriter line;
    line.Open('{');
    line.Key("time");
    line.String(DateTime::Now().ToString());
    return line;
}

bool EventLog::Append(JsonWriter line) const {
    if (path.empty()) return true;
    line.Close('}');

    std::error_code error;
    if (fs::file_size(path, error) >= kLargestBytes && !error) fs::rename(path, path + ".old", error);
    std::ofstream file(path, std::ios::app);
    file << line.Text() + "\n" << std::flush;
    if (!file) Log::Warning("Cannot write to {}", path);
    return file.good();
}

}  // namespace velliora::platform
