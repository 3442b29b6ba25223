/*
 * Keeps a tree of JSON in one file and serves reads and writes by path. Each call becomes an
 * operation that Request runs later on a freshly read copy of the tree. Changes go through Store,
 * which edits the copy, writes it and then announces the differences, so a request that fails
 * leaves the file's tree unannounced. The caller's `done` runs last, after the signals.
 */
#include "platform/local/LocalDatabase.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>

#include "engine/text/Unicode.h"

namespace velliora::platform {
namespace {

bool IsKey(const std::string& key) {
    // Malformed UTF-8 does not survive decoding and encoding unchanged, so it is refused here; the
    // JSON library would throw on it when writing text.
    return !key.empty() && key.find('/') == std::string::npos && EncodeUtf8(DecodeUtf8(key)) == key;
}

DatabaseResult Failure(std::string reason) {
    return {.error = std::move(reason)};
}

const Json* Find(const Json& tree, const Database::Path& path) {
    const Json* place = &tree;
    for (const std::string& key : path) {
        // Also false when the place is not an object, so a path that runs through a number or a
        // list finds nothing.
        if (!place->contains(key)) return nullptr;
        place = &place->at(key);
    }
    // A stored null counts as nothing stored. An empty path gives the whole tree.
    return place->is_null() ? nullptr : place;
}

/// Members left with nothing in them go too.
void Put(Json& place, std::span<const std::string> path, const Json& value) {
    if (path.empty()) {
        place = value;
        return;
    }
    // A plain value in the way is replaced: setting a/b while a is 5 turns a into an object and
    // drops the 5.
    if (!place.is_object()) place = Json::object();
    Json& child = place[path.front()];
    Put(child, path.subspan(1), value);
    // Runs on the way back up, so emptiness spreads: removing a/b from {"a":{"b":1}} empties a,
    // which then goes too.
    if (child.is_null() || child == Json::object()) place.erase(path.front());
}

}  // namespace

LocalDatabase::LocalDatabase(Responder& responder, const std::string& folder)
    : StandIn(responder), file(folder, "database.json") {}

void LocalDatabase::Get(const Path& path, Done done) {
    Request(path, std::move(done), [path](const Json& tree) {
        const Json* value = Find(tree, path);
        return value ? DatabaseResult{.json = value->dump()} : DatabaseResult();
    });
}

void LocalDatabase::Set(const Path& path, const std::string& json, Done done) {
    Request(path, std::move(done), [this, path, json](Json& tree) {
        // With exceptions off, bad text gives a discarded value, which becomes an ordinary
        // failure.
        const Json value = Json::parse(json, nullptr, /*allow_exceptions=*/false);
        return value.is_discarded() ? Failure("The value is not JSON") : Store(tree, path, value);
    });
}

void LocalDatabase::Remove(const Path& path, Done done) {
    // Looked up first, because Put would replace a plain value on the way: removing a/b while a is
    // 5 would delete a. Removing what is not there succeeds without a write.
    Request(path, std::move(done),
            [this, path](Json& tree) { return Find(tree, path) ? Store(tree, path, nullptr) : DatabaseResult(); });
}

void LocalDatabase::Request(const Path& path, Done done, std::function<DatabaseResult(Json&)> operation) {
    const auto carryOut = [this, path, operation] {
        if (!std::ranges::all_of(path, IsKey)) return Failure("A key is empty, holds a slash or is not text");
        const auto stored = failing ? std::nullopt : file.Read();
        if (!stored) {
            const DatabaseResult result = Failure("The database is unavailable");
            // Raised for a failed read as well, so listeners learn that they may be missing
            // changes.
            valueChanged.Emit({.error = result.error});
            return result;
        }
        Json tree = stored->Raw();
        return operation(tree);
    };
    Later([carryOut, done] {
        const DatabaseResult result = carryOut();
        if (done) done(result);
    });
}

DatabaseResult LocalDatabase::Store(Json& tree, const Path& path, const Json& value) {
    const Json before = tree;
    Put(tree, path, value);
    // Clearing the root leaves null, which is stored as an empty tree.
    if (tree.is_null()) tree = Json::object();
    if (!tree.is_object()) return Failure("The root must be an object");
    // Written before announcing, so a listener that asks for the value gets the new one.
    if (!file.Write(Data(tree, "database"))) return Failure("The database cannot be written");
    Announce(before, tree);
    return {};
}

// Compares only the root's members: a change at a/b/c is announced as childChanged for a.
// valueChanged follows once, however many members differ, and nothing is raised when the trees are
// equal.
void LocalDatabase::Announce(const Json& before, const Json& after) {
    for (const auto& [key, value] : after.items()) {
        if (!before.contains(key)) {
            childAdded.Emit({.childKey = key});
        } else if (before.at(key) != value) {
            childChanged.Emit({.childKey = key});
        }
    }
    for (const auto& [key, value] : before.items()) {
        if (!after.contains(key)) childRemoved.Emit({.childKey = key});
    }
    if (before != after) valueChanged.Emit({});
}

}  // namespace velliora::platform
