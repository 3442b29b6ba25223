/*
 * Keeps JSON on disk in two ways. A state file is read and replaced as a whole: each write goes to
 * a draft beside it, which is then renamed over the file. An event log grows line by line and is
 * set aside under another name once it reaches its size limit. An empty folder leaves both with an
 * empty path, which each method takes as the sign to stay off the disk.
 */
#include "platform/local/LocalFiles.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/PlainFile.h"
#include "engine/time/DateTime.h"

namespace velliora::platform {
namespace {

namespace fs = std::filesystem;

constexpr int kIndent = 2;

std::string PathIn(const std::string& folder, std::string_view name) {
    // The empty path must stay empty here, since joining the name to an empty folder would point
    // at the working directory instead.
    return folder.empty() ? "" : (fs::path(folder) / name).string();
}

/// A new file, made afresh whatever stood at its name.
bool WriteNewFile(const std::string& path, const std::string& text) {
    const PlainFile::Handle file = PlainFile::Create(path);
    // The text must reach the disk before the caller renames the draft, or a power cut could leave
    // the new name on a file without its content. A short write counts as failure.
    return file && std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

/// Where a new state is written in full before it takes the file's place.
std::string DraftOf(const std::string& path) {
    return path + ".new";
}

std::string ReadAll(std::FILE* file) {
    constexpr std::size_t kChunkBytes = 4096;
    std::string text;
    char chunk[kChunkBytes];
    // A file of 10000 bytes arrives as 4096, 4096 and 1808, and the next read of 0 ends the loop.
    for (std::size_t read; (read = std::fread(chunk, 1, kChunkBytes, file)) > 0;) text.append(chunk, read);
    return text;
}

}  // namespace

StateFile::StateFile(const std::string& folder, std::string_view name) : path(PathIn(folder, name)) {
    if (path.empty()) return;
    PlainFile::Check(path);
    PlainFile::Check(DraftOf(path));
    std::error_code error;
    // Only a file that is surely absent is created. When the check itself fails, whatever is there
    // is left alone.
    if (!fs::exists(path, error) && !error) Write(Data::Parse(textInMemory, path));
}

std::optional<Data> StateFile::Read() const {
    if (path.empty()) return Data::Parse(textInMemory, "memory");
    try {
        const PlainFile::Handle file = PlainFile::Open(path, "r");
        if (!file) {
            Complain("it is missing");
            return std::nullopt;
        }
        Data data = Data::Parse(ReadAll(file.get()), path);
        // Valid JSON of another kind, such as a list, is refused too, and the catch below turns
        // that into a logged failure.
        if (!data.IsObject()) data.Fail("expected an object");
        return data;
    } catch (const std::exception& error) {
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
    const std::string draft = DraftOf(path);
    try {
        // The rename swaps the files in one step, so a reader finds either the old state or the
        // new one. If the draft fails, the file has not been touched.
        if (WriteNewFile(draft, text) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
        Complain("it cannot be written");
    } catch (const std::runtime_error& error) {
        Complain(error.what());
    }
    return false;
}

void StateFile::Complain(std::string_view reason) const {
    Log::Warning("Cannot use {}: {}", path, reason);
}

EventLog::EventLog(const std::string& folder, std::string_view name) : path(PathIn(folder, name)) {
    if (!path.empty()) PlainFile::Check(path);
}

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
    // The size is checked before the append, so the last line may take the file past the limit: at
    // 1048575 bytes it still gets one more, at 1048576 it is moved, replacing any earlier ".old".
    // For a missing file the size comes back as a huge number with an error set, hence the second
    // test.
    if (fs::file_size(path, error) >= kLargestBytes && !error) fs::rename(path, path + ".old", error);
    const std::string text = line.Text() + "\n";
    try {
        const PlainFile::Handle file = PlainFile::Open(path, "a");
        if (file && std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
            std::fflush(file.get()) == 0) {
            return true;
        }
        Log::Warning("Cannot write to {}", path);
    } catch (const std::runtime_error& error) {
        Log::Warning("Cannot write to {}: {}", path, error.what());
    }
    return false;
}

}  // namespace velliora::platform
