#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/storage/Settings.h"

struct sqlite3;

namespace velliora {

/// save.db. A thread of its own writes it, so that no frame waits for the disk, and writes again by itself what it
/// could not write.
class SettingsFile {
public:
    /// What to write for each key; nothing means delete it.
    using Changes = std::map<std::string, std::optional<Settings::Value>>;
    using Clock = std::chrono::steady_clock;

    /// Opens the file in `folder` and reads it into `values`. A damaged file is moved aside.
    SettingsFile(const std::string& folder, Settings::Values& values);
    ~SettingsFile();

    /// Queues one transaction. Until `patientUntil` it waits for another program that holds the file. What a failed
    /// one held goes out again a second later, or with the next.
    void Write(Changes changes, Clock::time_point patientUntil = {});
    /// Waits for the queue, and for its retries until `until`; false if something is still unwritten.
    bool Flush(Clock::time_point until = {});
    /// What kept the last transaction from the disk, naming the file; empty once one is written.
    std::string Failure();
    /// The same, in the terms that a player can act on.
    Settings::Trouble Trouble();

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

    void Open(Settings::Values& values);
    /// Why a transaction failed.
    struct Failed {
        std::string reason;  ///< Empty when it did not.
        Settings::Trouble trouble = Settings::Trouble::None;
    };

    Failed Commit(const Changes& changes);
    void WriteUntilClosed();
    void Note(const Failed& failed);

    FolderLock lock;
    const std::string path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;

    std::mutex mutex;
    std::condition_variable signal;
    Changes pending;
    Failed failure;
    Clock::time_point patientUntil;
    bool isDue = false;
    bool isWriting = false;
    bool isClosing = false;
    std::thread writer;
};

}  // namespace velliora
