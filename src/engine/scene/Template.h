#pragma once

#include <string_view>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/scene/Node.h"

/// Lets templates attach a behaviour by its class name. Goes in the class's .cpp file, inside its namespace.
#define REGISTER_BEHAVIOUR(Type) static const bool kRegistered##Type = ::velliora::RegisterBehaviour<Type>(#Type)

namespace velliora {

/// Builds the named template under `parent` (null: the scene's root) and runs its creation and shown hooks.
/// `arguments` gives parameters and overlays, as the keys beside a "use" do.
Node* Instantiate(std::string_view name, Node* parent = nullptr, const Data& arguments = {});
/// The same, but the hooks wait for `Node::Wake`, so that it can be placed or set up first.
Node* InstantiateAsleep(std::string_view name, Node* parent = nullptr, const Data& arguments = {});
/// Builds a node, asleep, from a description that is already expanded.
Node* BuildNode(const Data& description, Node* parent);
/// The same, onto a node that exists.
void BuildInto(Node& node, const Data& description);
bool HasTemplate(std::string_view name);

[[noreturn]] void FailMissingBehaviour(const Node& node, const char* wanted);

/// `Instantiate`, returning the `T` on the template's root.
template <class T>
T* Instantiate(std::string_view name, Node* parent = nullptr, const Data& arguments = {}) {
    Node* node = Instantiate(name, parent, arguments);
    T* behaviour = node->Get<T>();
    if (!behaviour) FailMissingBehaviour(*node, __PRETTY_FUNCTION__);
    return behaviour;
}

bool RegisterBehaviour(const char* name, Behaviour* (*attach)(Node&));
template <class T>
bool RegisterBehaviour(const char* name) {
    return RegisterBehaviour(name, [](Node& node) -> Behaviour* { return node.Attach<T>(); });
}

/// The node at `path` from the one being bound; null only if there is none and it is not required.
Node* FindBoundNode(std::string_view path, const Data& data, Reading reading, bool required);

template <class T>
T* NodeAs(Node* node) {
    if constexpr (std::is_same_v<T, Node>) {
        return node;
    } else {
        return node ? node->Get<T>() : nullptr;
    }
}

/// A reference is a `Node::Find` path, or null. Left out, it is the descendant named like the field.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Data& data, Ref<T>& ref, Reading reading) {
        ref = nullptr;
        if (!data.IsNull()) FindByName(data.AsString(), ref, data, reading, true);
    }
    static void FindByName(std::string_view path, Ref<T>& ref, const Data& data, Reading reading, bool required) {
        Node* node = FindBoundNode(path, data, reading, required);
        ref = NodeAs<T>(node);
        if (node && !ref) data.Fail("\"" + std::string(path) + "\" lacks the behaviour that this field needs");
    }
};

/// A list of paths, or the path of one node, which stands for those of its children that are a `T`.
/// Left out, that node is the descendant named like the field.
template <class T>
struct Codec<std::vector<Ref<T>>> {
    using List = std::vector<Ref<T>>;

    static void Read(const Data& data, List& list, Reading reading) {
        if (data.IsString()) return FindByName(data.AsString(), list, data, reading, true);
        list.clear();
        for (const Data& item : data.Items()) Codec<Ref<T>>::Read(item, list.emplace_back(), reading);
    }
    static void FindByName(std::string_view path, List& list, const Data& data, Reading reading, bool required) {
        list.clear();
        const Node* holder = FindBoundNode(path, data, reading, required);
        if (!holder) return;
        for (Node* child : holder->Children()) {
            if (T* found = NodeAs<T>(child)) list.push_back(found);
        }
    }
};

}  // namespace velliora
