/*
 * Hides instances that are done with and hands them out again by template name, building a new one
 * when none is idle. An entry ties an instance to its template and an in-use flag, which Spawn
 * sets and Despawn clears. Entries whose instance is gone are dropped at the next Spawn.
 */
#include "engine/scene/Pool.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace velliora {

Pool& Pool::Named(const std::string& name) {
    Node* root = Scenes::Root();
    for (int i = root->ChildCount() - 1; i >= 0; --i) {
        Pool* pool = root->Child(i)->name == name ? root->Child(i)->Get<Pool>() : nullptr;
        if (pool) return *pool;
    }
    return *root->AddChild(name)->Add<Pool>();
}

Node* Pool::Spawn(const std::string& templateName, Vec3 position, Quat rotation, Node* parent) {
    if (!parent) parent = node;
    std::erase_if(entries, [](const Entry& entry) { return !entry.instance; });
    const auto idle = std::ranges::find_if(
        entries, [&](const Entry& entry) { return !entry.inUse && entry.templateName == templateName; });
    const bool isNew = idle == entries.end();

    Node* instance = isNew ? InstantiateAsleep(templateName, parent) : idle->instance.Get();
    if (isNew) {
        entries.push_back({templateName, instance, true});
    } else {
        idle->inUse = true;
        if (instance->Parent() != parent) instance->SetParent(parent);
    }
    // Placed after the parent is settled, since a world place depends on it, and before showing,
    // so that the shown hooks find the instance where it belongs.
    instance->SetWorldPosition(position);
    instance->SetWorldRotation(rotation);
    instance->SetActive(true);
    if (isNew) instance->Wake();
    return instance;
}

void Pool::Despawn(Node* instance) {
    if (!instance) return;
    const auto entry = std::ranges::find(entries, instance, [](const Entry& it) { return it.instance.Get(); });
    if (entry != entries.end()) entry->inUse = false;
    instance->SetActive(false);
}

void Pool::DespawnAll() {
    // Walks a copy, so that a Spawn made while an instance hides may grow `entries` without
    // breaking the loop.
    for (const Entry& entry : std::vector(entries)) Despawn(entry.instance);
}

bool Pool::IsSpawned(const Node* instance) const {
    return std::ranges::any_of(entries, [&](const Entry& entry) { return entry.inUse && entry.instance == instance; });
}

}  // namespace velliora
