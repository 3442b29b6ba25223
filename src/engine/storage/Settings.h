#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "engine/core/Ambient.h"
#include "engine/core/Signal.h"

namespace velliora {

class SettingsFile;

/// The stored key-value settings. They live in memory, where a write costs no more than a map lookup, and reach the
/// disk at a frame's end as one transaction: at once after `Commit`, otherwise within a second of a change.
class Settings : public Ambient<Settings> {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    /// What keeps the commits from the disk, in the terms that a player can act on.
    enum class Trouble {
        None,
        Held,        ///< Another program holds the file.
        Full,        ///< The disk has no room.
        Unwritable,  ///< The file, or the disk, cannot be written.
    };

    /// Keeps them in `folder`/save.db, or only in memory when `folder` is empty. Throws when the folder cannot be
    /// written or another copy of the game is using it.
    explicit Settings(const std::string& folder);
    ~Settings();

    // A key that is missing, or holds something of another kind, reads as the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// What is kept under `key`, of whatever kind it is.
    static std::optional<Value> GetValue(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Asks for a commit at the end of this frame.
    static void Commit();
    /// Commits before it returns; false if that failed. Only for a whole state, when someone outside is about to be
    /// told that it is safe. For up to `patience` it waits for another program that holds the file, and tries again.
    static bool CommitNow(std::chrono::milliseconds patience = {});
    /// Waits until what has been sent so far is on the disk, for up to `patience` while a commit that failed is tried
    /// again, and sends nothing itself; false if some of it failed.
    static bool WaitForDisk(std::chrono::milliseconds patience = {});
    /// Why the last commit failed, naming the file; empty once one has succeeded.
    static std::string Failure();
    /// The same, for the player: `None` once a commit has succeeded. Commits that fail are tried again every second.
    static Trouble SaveTrouble();
    /// Called just before each commit, so that whoever keeps records in memory writes those that changed: every
    /// commit then holds the whole game as it stood at one moment.
    static Signal<>& BeforeCommit() { return Get().beforeCommit; }

    void EndFrame(float realSeconds);

private:
    void Set(std::string_view key, Value value);
    void Send(std::chrono::milliseconds patience = {});

    std::unique_ptr<SettingsFile> file;
    Signal<> beforeCommit;
    Values values;
    std::set<std::string, std::less<>> changed;
    float secondsSinceCommit = 0;
    bool commitAsked = false;
};

}  // namespace velliora
