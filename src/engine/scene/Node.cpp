/*
 * A tree in which each node owns its children and behaviours, with two states derived from the
 * parents. The shown flag is spread downwards at once by SpreadShown, and behaviours are told only
 * when the whole branch is settled. World matrices are merely marked stale by MarkMoved and worked
 * out when next asked for. Behaviours are adopted, then created, then shown; Destroy goes the
 * other way, hiding them first, then calling OnDestroy, and at last expiring the nodes and handing
 * them to Scenes.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Scenes.h"

namespace velliora {
namespace {

// Searches level by level, so a direct child wins over a deeper node of the same name. The
// starting node itself is never a match.
Node* NearestNamed(const Node& from, std::string_view name) {
    std::vector<const Node*> queue{&from};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const Node* node = queue[next];
        for (int i = 0; i < node->ChildCount(); ++i) {
            Node* child = node->Child(i);
            if (child->name == name) return child;
            if (child->ChildCount() > 0) queue.push_back(child);
        }
    }
    return nullptr;
}

// Hooks may add behaviours and reshape the tree, so they are called from a copy.
std::vector<Behaviour*> BehavioursOf(const std::vector<Node*>& nodes) {
    std::vector<Behaviour*> all;
    for (const Node* node : nodes) {
        for (const auto& behaviour : node->Behaviours()) all.push_back(behaviour.get());
    }
    return all;
}

}  // namespace

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

std::vector<Node*> Node::Children() const {
    std::vector<Node*> copy;
    copy.reserve(children.size());
    for (const auto& child : children) copy.push_back(child.get());
    return copy;
}

Node* Node::AddChild(std::string childName) {
    Node* child = children.emplace_back(std::make_unique<Node>(std::move(childName))).get();
    child->parent = this;
    // A new node has no behaviours yet, so the flag can be copied without telling anyone.
    child->shown = shown;
    ++childrenVersion;
    return child;
}

// Needs a parent. The pointer is moved out before the erase, which would otherwise destroy the
// node, and the caller must store it to keep the node alive.
std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    ++parent->childrenVersion;
    parent = nullptr;
    return self;
}

void Node::SetParent(Node* newParent, bool keepWorldPlace) {
    if (dying) return;
    if (!newParent) newParent = Scenes::Root();
    // A node under its own descendant would form a ring that owns itself and hangs from no root.
    if (newParent->IsWithin(this)) throw std::logic_error(Path() + " cannot become its own descendant");
    // Read while the old parent still counts. Scale is not kept, only position and rotation.
    const Vec3 worldPosition = WorldPosition();
    const Quat worldRotation = WorldRotation();

    newParent->children.push_back(Detach());
    parent = newParent;
    ++parent->childrenVersion;
    MarkMoved();
    for (Behaviour* behaviour : BehavioursOf({this})) behaviour->OnReparented();
    if (keepWorldPlace) {
        SetWorldPosition(worldPosition);
        SetWorldRotation(worldRotation);
    }
    // Comes last, so that OnShown and OnHidden find the node in its final place.
    RefreshShown();
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    return static_cast<int>(std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get) -
                            parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    Node* holder = parent;
    std::unique_ptr<Node> self = Detach();
    parent = holder;
    // The index counts places with this node taken out: among three children, 5 is clamped to 2,
    // the last place.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

void Node::BringToFront() {
    if (parent) SetSiblingIndex(parent->ChildCount());
}

Node* Node::Find(std::string_view path) {
    Node* node = this;
    if (path.starts_with('/')) {
        // A scene that is not active yet has a root of its own.
        while (node->parent) node = node->parent;
        // Persistent and dying trees are not searched from their own top; the path starts at the
        // active scene instead.
        if (node == Scenes::Persistent() || node->dying) node = Scenes::Root();
        path.remove_prefix(1);
    }
    while (node && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // Takes the slash along, if there is one: "a/b" loses two characters and then one. A named
        // step may lie at any depth below the one before it, and ".." above a root ends in null.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step != ".") node = step == ".." ? node->parent : NearestNamed(*node, step);
    }
    return node;
}

bool Node::IsWithin(const Node* ancestor) const {
    return this == ancestor || (parent && parent->IsWithin(ancestor));
}

std::string Node::Path() const {
    // An unnamed third child is called "#2". Unnamed ancestors and the root are left out of the
    // path.
    std::string path = name.empty() ? "#" + std::to_string(SiblingIndex()) : name;
    for (const Node* above = parent; above && above->parent; above = above->parent) {
        if (!above->name.empty()) path = above->name + "/" + path;
    }
    return path;
}

std::vector<Node*> Node::Subtree() {
    std::vector<Node*> nodes;
    CollectSubtree(nodes);
    return nodes;
}

void Node::CollectSubtree(std::vector<Node*>& nodes) {
    nodes.push_back(this);
    for (const auto& child : children) child->CollectSubtree(nodes);
}

void Node::SetActive(bool isActive) {
    if (active == isActive) return;
    active = isActive;
    if (parent) ++parent->childrenVersion;
    RefreshShown();
}

void Node::RefreshShown() {
    // Gathered first and told afterwards, so hooks see finished flags and may add behaviours
    // without upsetting the walk.
    std::vector<Behaviour*> affected;
    SpreadShown(affected);
    for (Behaviour* behaviour : affected) behaviour->RefreshShown();
}

void Node::SpreadShown(std::vector<Behaviour*>& affected) {
    const bool nowShown = active && !dying && (!parent || parent->shown);
    // Descendants depend on this flag, so if it stays the same the whole branch can be skipped. It
    // must be set before the children are visited, as they read it.
    if (shown == nowShown) return;
    shown = nowShown;
    for (const auto& behaviour : behaviours) affected.push_back(behaviour.get());
    for (const auto& child : children) child->SpreadShown(affected);
}

void Node::Destroy() {
    if (dying) return;
    // Set first, because SpreadShown treats a dying node as hidden; so OnHidden comes before
    // OnDestroy.
    dying = true;
    RefreshShown();
    for (Behaviour* behaviour : BehavioursOf(Subtree())) {
        // Clearing created before the call gives each behaviour one OnDestroy at most, and none to
        // those that never had OnCreate.
        if (std::exchange(behaviour->created, false)) behaviour->OnDestroy();
    }
    // The subtree is gathered again, since the hooks may have changed it.
    for (Node* node : Subtree()) {
        node->dying = true;
        node->Expire();
        for (const auto& behaviour : node->behaviours) behaviour->Expire();
    }
    if (parent) Scenes::Get().Bury(Detach());
}

void Node::DestroyChildren() {
    // Works on a copy of the list, because Destroy takes each child out of the real one.
    for (Node* child : Children()) child->Destroy();
}

void Node::Adopt(std::unique_ptr<Behaviour> behaviour, unsigned steps) {
    behaviour->node = this;
    behaviour->steps = steps;
    behaviour->serial = Scenes::Get().nextSerial++;
    behaviours.push_back(std::move(behaviour));
}

void Node::WakeLastBehaviour() {
    Behaviour& behaviour = *behaviours.back();
    behaviour.Create();
    behaviour.RefreshShown();
}

void Node::Wake() {
    const auto all = BehavioursOf(Subtree());
    // Everything is created before anything is shown, so an OnShown hook can count on the OnCreate
    // of the whole subtree.
    for (Behaviour* behaviour : all) behaviour->Create();
    for (Behaviour* behaviour : all) behaviour->RefreshShown();
}

void Node::MarkMoved() {
    // A node that is marked already has no unmarked descendant.
    if (moved) return;
    moved = true;
    for (const auto& child : children) child->MarkMoved();
}

void Node::SetPosition(Vec3 value) {
    // Setting the same value again leaves the matrices valid.
    if (std::exchange(position, value) != value) MarkMoved();
}

void Node::SetRotation(Quat value) {
    if (std::exchange(rotation, value) != value) MarkMoved();
}

void Node::SetScale(Vec3 value) {
    if (std::exchange(scale, value) != value) MarkMoved();
}

void Node::SetOrigin(Vec3 value) {
    if (std::exchange(origin, value) != value) MarkMoved();
}

const Mat4& Node::WorldMatrix() const {
    if (!moved) return worldMatrix;
    Mat4 local = glm::mat4_cast(rotation);
    // Scaling the columns applies scale before rotation, along the node's own axes.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale[axis];
    local[3] = Vec4(origin + position, 1);
    // Asking the parent first refreshes all stale ancestors, so an unmarked node never hangs below
    // a marked one, which MarkMoved relies on.
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    moved = false;
    ++transformVersion;
    return worldMatrix;
}

unsigned Node::TransformVersion() const {
    // Brings a pending move into the count; several moves between two calls raise it by one.
    WorldMatrix();
    return transformVersion;
}

Quat Node::WorldRotation() const {
    // Built from the rotations alone, so that scale in the matrices cannot distort it.
    return parent ? parent->WorldRotation() * rotation : rotation;
}

void Node::SetWorldPosition(Vec3 value) {
    // Undoes the offset in WorldMatrix: for 10 on an axis, under an unscaled, unturned parent at 5
    // with origin 1, position becomes 4.
    SetPosition((parent ? parent->ToLocal(value) : value) - origin);
}

void Node::SetWorldRotation(Quat value) {
    SetRotation(parent ? glm::inverse(parent->WorldRotation()) * value : value);
}

void Node::LookAt(Vec3 worldPoint) {
    const Vec3 direction = Direction(worldPoint - WorldPosition());
    if (direction != Vec3(0)) SetWorldRotation(LookRotation(direction));
}

Vec3 Node::ToWorld(Vec3 localPoint) const {
    return Vec3(WorldMatrix() * Vec4(localPoint, 1));
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    // Scaled to nothing, as things are when they pop in, every point is the node's own.
    if (std::abs(glm::determinant(axes)) < 1e-20f) return Vec3(0);
    return glm::inverse(axes) * (worldPoint - WorldPosition());
}

}  // namespace velliora
