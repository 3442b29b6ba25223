#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace velliora {

/// Reuses instances of templates. A pool and what it made belong to the active scene, and end with it.
class Pool : public Behaviour {
public:
    /// The scene's pool of that name, made on first use.
    static Pool& Named(const std::string& name);

    /// Shows an idle instance, or a new one, at that place in the world. With no parent it lives under the pool.
    Node* Spawn(const std::string& templateName, Vec3 position = Vec3(0), Quat rotation = kNoRotation,
                Node* parent = nullptr);
    /// Hides an instance for reuse. Does nothing to one that is idle already.
    void Despawn(Node* instance);
    void DespawnAll();
    bool IsSpawned(const Node* instance) const;

private:
    struct Entry {
        std::string templateName;
        Ref<Node> instance;
        bool inUse = false;
    };

    std::vector<Entry> entries;
};

}  // namespace velliora
