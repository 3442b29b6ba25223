/*
 * Turns expanded descriptions into nodes in two passes. Fill sets node properties, attaches
 * registered behaviours and collects them with their fields, going down through the children;
 * BuildInto then binds each one, once every node that a field may refer to exists. The creation
 * hooks wait for `Node::Wake`, which Instantiate calls at the end.
 */
#include "engine/scene/Template.h"

#include <fmt/format.h>

#include <cctype>
#include <map>

#include "engine/data/Assets.h"
#include "engine/scene/Scenes.h"

namespace velliora {
namespace {

using Attach = Behaviour* (*)(Node&);
using Unbound = std::vector<std::pair<Behaviour*, Data>>;

std::map<std::string, Attach, std::less<>>& Registry() {
    // Made on first use, since registrations run during static initialisation, in no set order
    // between .cpp files.
    static std::map<std::string, Attach, std::less<>> registry;
    return registry;
}

/// Behaviours are named as their classes are, with a capital.
bool IsBehaviourName(std::string_view key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

void ReadProperty(Node& node, std::string_view key, const Data& value) {
    if (key == "name") {
        node.name = value.AsString();
    } else if (key == "tag") {
        node.tag = value.AsString();
    } else if (key == "active") {
        node.SetActive(value.AsBool());
    } else if (key == "at") {
        node.SetPosition(value.As<Vec3>());
    } else if (key == "turn") {
        // A lone number is a turn in degrees about `kUp`; anything else is read as Euler angles.
        node.SetEuler(value.IsNumber() ? kUp * value.AsFloat() : value.As<Vec3>());
    } else if (key == "scale") {
        // Two numbers leave the depth at 1: [2, 3] gives (2, 3, 1).
        node.SetScale(value.IsList() && value.Size() == 2 ? Vec3(value.As<Vec2>(), 1) : value.As<Vec3>());
    } else if (key != "children") {
        value.FailKey("is neither a node's property, a piece's parameter nor a known behaviour");
    }
}

void Fill(Node& node, const Data& description, Unbound& unbound) {
    for (const auto& [key, value] : description.Members()) {
        // Null leaves out a registered behaviour or skips a property, while an unknown capitalised
        // key goes on to ReadProperty and fails there.
        const auto kind = Registry().find(key);
        // A behaviour left off must be one, or a misspelt name would leave the real one on.
        if (value.IsNull() && (kind != Registry().end() || !IsBehaviourName(key))) continue;
        if (kind != Registry().end()) {
            // Attached with its hooks still due, as they must not run before its fields are bound.
            unbound.emplace_back(kind->second(node), value);
        } else {
            ReadProperty(node, key, value);
        }
    }
    const auto children = description.Find("children");
    if (!children || children->IsNull()) return;
    for (const Data& child : children->Items()) Fill(*node.AddChild(""), child, unbound);
}

Node* NewChild(Node* parent, std::string_view name) {
    return (parent ? parent : Scenes::Root())->AddChild(std::string(name));
}

}  // namespace

void BuildInto(Node& node, const Data& description) {
    Unbound unbound;
    Fill(node, description, unbound);
    for (const auto& [behaviour, fields] : unbound) {
        // Paths in the fields are followed from the behaviour's own node.
        FieldReader reader(fields, {.node = behaviour->node});
        behaviour->Bind(reader);
        reader.Finish();
    }
}

Node* BuildNode(const Data& description, Node* parent) {
    Node* node = NewChild(parent, "");
    BuildInto(*node, description);
    return node;
}

Node* InstantiateAsleep(std::string_view name, Node* parent, const Data& arguments) {
    const Data description = Scenes::Get().Description(name, arguments);
    // Named after the last part: "ui/Button" gives "Button". Without a slash, npos + 1 wraps to 0
    // and the whole name stays. A "name" in the description replaces it.
    Node* node = NewChild(parent, name.substr(name.rfind('/') + 1));
    BuildInto(*node, description);
    return node;
}

Node* Instantiate(std::string_view name, Node* parent, const Data& arguments) {
    Node* node = InstantiateAsleep(name, parent, arguments);
    node->Wake();
    return node;
}

bool HasTemplate(std::string_view name) {
    return Assets::Templates().Has(name);
}

void FailMissingBehaviour(const Node& node, const char* wanted) {
    throw DataError(fmt::format("{} lacks the behaviour asked for by {}", node.Path(), wanted));
}

bool RegisterBehaviour(const char* name, Attach attach) {
    // `emplace` keeps the first entry, so a clash throws instead of replacing it.
    if (!Registry().emplace(name, attach).second) throw std::logic_error(fmt::format("Two behaviours are {}", name));
    return true;
}

Node* FindBoundNode(std::string_view path, const Data& data, Reading reading, bool required) {
    Node* found = reading.node ? reading.node->Find(path) : nullptr;
    // With no node to start from, a required path fails just as one that leads nowhere.
    if (!found && required) data.Fail(fmt::format("there is no node \"{}\"", path));
    return found;
}

}  // namespace velliora
