#pragma once

#include "platform/Database.h"
#include "platform/local/LocalFiles.h"
#include "platform/local/Responder.h"

namespace velliora::platform {

/// Its tree is database.json, read afresh for each request, so it can be edited while the game runs.
class LocalDatabase : public Database, public StandIn {
public:
    LocalDatabase(Responder& responder, const std::string& folder);

    void Get(const Path& path, Done done) override;
    void Set(const Path& path, const std::string& json, Done done) override;
    void Remove(const Path& path, Done done) override;

private:
    /// Runs `operation` on the tree, later, unless the path or the file is at fault.
    void Request(const Path& path, Done done, std::function<DatabaseResult(Json& tree)> operation);
    /// A null value removes what is there.
    DatabaseResult Store(Json& tree, const Path& path, const Json& value);
    void Announce(const Json& before, const Json& after);

    StateFile file;
};

}  // namespace velliora::platform
