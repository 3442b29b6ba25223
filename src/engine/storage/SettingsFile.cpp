/*
 * Loads the settings from an SQLite file, then hands the connection to a writer thread that saves
 * batches of changes. Write merges a batch into `pending` and wakes the writer, which takes all of
 * it, commits it without holding the mutex and puts it back if that fails. Flush waits on the same
 * condition variable for the result. The mutex guards the queue, the flags and the last failure;
 * the database itself needs no lock, because after construction the writer alone uses it.
 */
#include "engine/storage/SettingsFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/PlainFile.h"

namespace velliora {
namespace {

namespace fs = std::filesystem;

/// How long a transaction waits for another program that holds the file, when nobody waits for it.
constexpr std::chrono::milliseconds kBusy{500};
/// How soon a transaction that failed is tried again.
constexpr std::chrono::seconds kRetry{1};

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// Copies the code and the message when it is made, so both outlive the connection: the constructor
// of SettingsFile still logs the message after closing the database.
struct DatabaseError : std::runtime_error {
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
    explicit DatabaseError(sqlite3* database) : DatabaseError(sqlite3_errcode(database), sqlite3_errmsg(database)) {}

    /// The file's own fault, as opposed to a full disk or a missing right. A plain error is a foreign table.
    bool IsDamage() const { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR; }

    /// What it means to a player.
    Settings::Trouble Trouble() const {
        // SQLITE_BUSY_SNAPSHOT, for instance, is 517, and 517 & 0xff is 5, which is SQLITE_BUSY.
        switch (code & 0xff) {  // The primary code, without the extended detail.
            case SQLITE_BUSY:
            case SQLITE_LOCKED: return Settings::Trouble::Held;
            case SQLITE_FULL: return Settings::Trouble::Full;
            default: return Settings::Trouble::Unwritable;
        }
    }

    int code;
};

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw DatabaseError(database);
}

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) throw DatabaseError(database);
    return {statement, sqlite3_finalize};
}

/// True while it gives a row.
bool Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) throw DatabaseError(sqlite3_db_handle(statement.get()));
    return result == SQLITE_ROW;
}

// The text is fetched before its length, since fetching may convert the value and change its size.
// The explicit length keeps zero bytes inside the text; NULL reads as empty.
std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

Settings::Value ColumnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(row, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(row, column);
        default: return ColumnText(row, column);
    }
}

// Indexes start at 1. SQLITE_TRANSIENT makes SQLite copy the text, which Commit needs: its key is
// bound through a temporary Value that is gone before the statement runs.
void Bind(sqlite3_stmt* statement, int index, const Settings::Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(statement, index, *whole);
    } else if (const auto* number = std::get_if<double>(&value)) {
        sqlite3_bind_double(statement, index, *number);
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
}

/// SQLite itself takes a very short file for an empty database, and would write over it.
void CheckHeader(const std::string& path) {
    constexpr std::string_view kMagic = "SQLite format 3";
    std::string header(kMagic.size(), '\0');
    const PlainFile::Handle file = PlainFile::Open(path, "r");
    const std::size_t read = file ? std::fread(header.data(), 1, header.size(), file.get()) : 0;
    // A missing or empty file reads nothing and passes as new. One that holds just "SQLite" leaves
    // zeros in the rest of `header`, so it differs and counts as damage.
    if (read > 0 && header != kMagic) throw DatabaseError(SQLITE_NOTADB, "file is not a database");
}

/// The save and the two files that sqlite keeps beside it while it is open, which it uses only in their own place.
void CheckAreFiles(const std::string& path) {
    PlainFile::Check(path);
    for (const char* suffix : {"-wal", "-shm"}) PlainFile::CheckIsOwn(path + suffix);
}

// Takes the first free name: save.db.damaged, then save.db.damaged2, save.db.damaged3. The side
// files move along under the matching name, because SQLite looks for them beside the database, and
// a -wal left behind would be taken for the fresh save's own.
std::string MoveAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int copy = 2; fs::exists(aside); ++copy) aside = fmt::format("{}.damaged{}", path, copy);
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix);
    }
    return aside;
}

}  // namespace

SettingsFile::FolderLock::FolderLock(const std::string& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // The lock belongs to this open descriptor and lasts until it is closed. O_CLOEXEC keeps a
    // program started from the game from inheriting it. A folder that could not be created shows
    // up here as a failed open.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool canWrite = descriptor >= 0 && access(folder.c_str(), W_OK) == 0;
    if (canWrite && flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
    // The destructor does not run when a constructor throws, so the descriptor is closed by hand.
    if (descriptor >= 0) close(descriptor);
    throw std::runtime_error(canWrite ? "Another copy of the game is using " + folder
                                      : "The data folder cannot be written: " + folder);
}

SettingsFile::FolderLock::~FolderLock() {
    close(descriptor);
}

SettingsFile::SettingsFile(const std::string& folder, Settings::Values& values)
    : lock(folder), path(folder + "/save.db"), database(nullptr, sqlite3_close) {
    // Outside the try, so that a pipe or a folder in the save's place is reported and never moved
    // aside as damage.
    CheckAreFiles(path);
    try {
        Open(values);
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) throw std::runtime_error(fmt::format("Cannot open {}: {}", path, error.what()));
        // The connection is closed before its files are renamed, and rows read before the damage
        // showed are dropped.
        database.reset();
        values.clear();
        Log::Error("{} is damaged ({}). It is kept as {}; starting fresh", path, error.what(), MoveAside(path));
        Open(values);
    }
    // Started last: until here this thread uses the database, and from here on the writer does.
    writer = std::thread(&SettingsFile::WriteUntilClosed, this);
}

// A transaction that is already due still gets one attempt before the writer ends; one that is
// only waiting for its retry does not. The join comes before the members that the writer uses are
// destroyed.
SettingsFile::~SettingsFile() {
    {
        const std::scoped_lock guard(mutex);
        isClosing = true;
    }
    signal.notify_all();
    writer.join();
}

void SettingsFile::Open(Settings::Values& values) {
    CheckHeader(path);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // SQLite usually gives a handle even when opening fails, and it has to be closed all the same.
    database.reset(opened);
    if (result != SQLITE_OK) throw DatabaseError(opened);

    sqlite3_busy_timeout(opened, kBusy.count());
    // With WAL, FULL syncs the log at each commit, so a finished one survives a power cut. The
    // value column has no type, so integers, reals and text come back as the kind they were bound
    // as.
    Execute(opened,
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
            "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
    // A settings table with other columns fails here with SQLITE_ERROR, which IsDamage counts as
    // damage.
    const Statement rows = Prepare(opened, "SELECT key, value FROM settings");
    while (Step(rows)) values[ColumnText(rows.get(), 0)] = ColumnValue(rows.get(), 1);
}

void SettingsFile::Write(Changes changes, Clock::time_point patientUntil) {
    {
        const std::scoped_lock guard(mutex);
        // Merging adds only the keys that `changes` lacks, so the newer value wins: a=5 merged
        // with a pending a=1, b=2 gives a=5, b=2. An empty batch still makes an earlier failed one
        // due at once.
        changes.merge(pending);
        pending = std::move(changes);
        if (pending.empty()) return;
        this->patientUntil = std::max(this->patientUntil, patientUntil);
        isDue = true;
    }
    signal.notify_all();
}

bool SettingsFile::Flush(Clock::time_point until) {
    std::unique_lock guard(mutex);
    // With the default `until`, long past, this does not wait, and a batch that is only waiting
    // for its retry makes Flush return false.
    signal.wait_until(guard, until, [this] { return pending.empty() && !isDue && !isWriting; });
    // Even past `until`, a transaction that the writer has begun, or has been woken for, is waited for: it cannot be
    // stopped halfway, and only its end tells whether what was sent is on the disk.
    signal.wait(guard, [this] { return !isDue && !isWriting; });
    return pending.empty();
}

std::string SettingsFile::Failure() {
    const std::scoped_lock guard(mutex);
    return failure.reason.empty() ? "" : fmt::format("{} could not be written ({})", path, failure.reason);
}

Settings::Trouble SettingsFile::Trouble() {
    const std::scoped_lock guard(mutex);
    return failure.trouble;
}

void SettingsFile::WriteUntilClosed() {
    std::unique_lock guard(mutex);
    while (true) {
        const auto isAsked = [this] { return isDue || isClosing; };
        // With nothing queued it sleeps until it is asked; a batch left over from a failure wakes
        // it after kRetry.
        if (pending.empty()) {
            signal.wait(guard, isAsked);
        } else {
            signal.wait_for(guard, kRetry, isAsked);
        }
        if (isClosing && !isDue) return;
        isDue = false;
        if (pending.empty()) continue;
        Changes changes = std::exchange(pending, {});
        // Without a patient caller this is far below zero, and the maximum below makes it 500 ms.
        // Rounding up keeps the last part of a millisecond.
        const auto patience = std::chrono::ceil<std::chrono::milliseconds>(patientUntil - Clock::now());
        // Set before the mutex is released: `pending` is empty now, and Flush would otherwise take
        // the batch for written.
        isWriting = true;
        guard.unlock();
        sqlite3_busy_timeout(database.get(), static_cast<int>(std::max(patience, kBusy).count()));
        const Failed failed = Commit(changes);
        guard.lock();
        // Merging keeps any newer value that came in meanwhile.
        if (!failed.reason.empty()) pending.merge(changes);
        // The result is noted before `isWriting` falls, so whoever returns from Flush finds the
        // failure of this very transaction.
        Note(failed);
        isWriting = false;
        signal.notify_all();
    }
}

/// Each failure is told once, until it changes or a transaction goes through.
void SettingsFile::Note(const Failed& failed) {
    if (failed.reason == failure.reason) return;
    if (failed.reason.empty()) {
        Log::Info("Saved to {} again", path);
    } else {
        Log::Error("Could not save to {} ({}); the last save stands, and this is tried again every second", path,
                   failed.reason);
    }
    failure = failed;
}

SettingsFile::Failed SettingsFile::Commit(const Changes& changes) {
    try {
        // Takes the write lock at once, so another program holding the file is met here, before
        // any row is written.
        Execute(database.get(), "BEGIN IMMEDIATE");
        const Statement write = Prepare(database.get(), "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
        const Statement erase = Prepare(database.get(), "DELETE FROM settings WHERE key = ?");
        for (const auto& [key, value] : changes) {
            const Statement& statement = value ? write : erase;
            Bind(statement.get(), 1, key);
            if (value) Bind(statement.get(), 2, *value);
            Step(statement);
            // A statement that has run refuses new bindings until it is reset.
            sqlite3_reset(statement.get());
        }
        Execute(database.get(), "COMMIT");
        return {};
    } catch (const DatabaseError& error) {
        // The statements are already finalized by the unwinding. If BEGIN itself failed there is
        // nothing to roll back, and the error from this call is ignored.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return {error.what(), error.Trouble()};
    }
}

}  // namespace velliora
