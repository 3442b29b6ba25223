#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/storage/Settings.h"

struct sqlite3;

namespace velliora {

/// save.db. A thread of its own writes it, so that no frame waits for the disk.
class SettingsFile {
public:
    /// What to write for each key; nothing means delete it.
    using Changes = std::map<std::string, std::optional<Settings::Value>>;

    /// Opens the file in `folder` and reads it into `values`. A damaged file is moved aside.
    SettingsFile(const std::string& folder, Settings::Values& values);
    ~SettingsFile();

    /// Queues one transaction. What a failed one held goes out again with the next.
    void Write(Changes changes);
    /// Waits for the queue; false if something is still unwritten.
    bool Flush();

private:
    /// Keeps a second copy of the game out of the folder.
    class FolderLock {
    public:
        explicit FolderLock(const std::string& folder);
        FolderLock(const FolderLock&) = delete;
        ~FolderLock();

    private:
        int descriptor;
    };

    void Open(const std::string& path, Settings::Values& values);
    bool Commit(const Changes& changes);
    void WriteUntilClosed();

    FolderLock lock;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;

    std::mutex mutex;
    std::condition_variable signal;
    Changes pending;
    bool isDue = false;
    bool isWriting = false;
    bool isClosing = false;
    std::thread writer;
};

}  // namespace velliora
