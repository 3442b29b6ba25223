#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"

namespace velliora::minigame {

/// Instances of one template, kept hidden under a home node until they are needed. `T` is a behaviour, or `Node`.
template <class T>
class Stock {
public:
    /// Adds an idle instance.
    Node* Make(Node* home) {
        Node* made = InstantiateAsleep(templateName, home);
        made->SetActive(false);
        made->Wake();
        idle.push_back(made);
        return made;
    }
    /// Shows the instance that has been idle longest, or a new one.
    T* Take(Node* home) {
        if (idle.empty()) Make(home);
        Node* taken = idle.front();
        idle.erase(idle.begin());
        active.push_back(taken);
        taken->SetActive(true);
        return NodeAs<T>(taken);
    }
    void Return(Node* instance, Node* home) {
        instance->SetActive(false);
        instance->SetParent(home);
        std::erase(active, instance);
        idle.push_back(instance);
    }
    /// Those in use, the latest last.
    const std::vector<Ref<Node>>& Active() const { return active; }

    std::string templateName;

private:
    std::vector<Ref<Node>> idle, active;
};

}  // namespace velliora::minigame
