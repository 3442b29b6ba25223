#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace velliora::platform {

struct DatabaseResult {
    /// Set when the request failed.
    std::optional<std::string> error;
    /// After a read: the value as JSON text, or none when nothing is stored there.
    std::optional<std::string> json;
};

/// A change at the root, or the failure that kept the listeners from hearing of one.
struct DatabaseEvent {
    std::optional<std::string> error;
    std::string childKey;
};

/// The realtime cloud database: one tree of JSON. Every callback comes on a later frame, on the main thread.
class Database {
public:
    /// Member names from the root down. An empty key, or one with "/", fails the request.
    using Path = std::vector<std::string>;
    using Done = std::function<void(const DatabaseResult&)>;

    virtual ~Database() = default;

    virtual void Get(const Path& path, Done done) = 0;
    virtual void Set(const Path& path, const std::string& json, Done done) = 0;
    virtual void Remove(const Path& path, Done done) = 0;

    Signal<const DatabaseEvent&> valueChanged;
    Signal<const DatabaseEvent&> childAdded;
    Signal<const DatabaseEvent&> childChanged;
    Signal<const DatabaseEvent&> childRemoved;
    Signal<const DatabaseEvent&> childMoved;
};

/// A place in the database's tree.
class DatabaseReference {
public:
    explicit DatabaseReference(Database& database) : database(&database) {}

    DatabaseReference Child(std::string key) const {
        DatabaseReference child = *this;
        child.path.push_back(std::move(key));
        return child;
    }

    void GetValue(Database::Done done) const { database->Get(path, std::move(done)); }
    void SetRawJsonValue(const std::string& json, Database::Done done = {}) const {
        database->Set(path, json, std::move(done));
    }
    void RemoveValue(Database::Done done = {}) const { database->Remove(path, std::move(done)); }

private:
    Database* database;
    Database::Path path;
};

}  // namespace velliora::platform
