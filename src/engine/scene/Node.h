#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

/// One object of a scene: a name, a place, the children it owns and the behaviours that bring it to life.
class Node : public Object {
public:
    explicit Node(std::string name);
    ~Node() override;

    std::string name;
    std::string tag;

    // The tree. Sibling order is draw order.
    Node* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node* Child(int index) const { return children.at(index).get(); }
    /// A copy, so the caller may move or destroy them as it goes.
    std::vector<Node*> Children() const;
    Node* AddChild(std::string childName);
    /// Moves it to the end of `newParent`, keeping its local transform unless asked otherwise.
    void SetParent(Node* newParent, bool keepWorldPlace = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();
    /// Follows a path whose every step is the nearest descendant of that name, "." or ".."; a leading "/" starts at the
    /// scene's root. Null when there is none.
    Node* Find(std::string_view path);
    bool IsWithin(const Node* ancestor) const;
    std::string Path() const;
    /// Changes when a child is added, removed, reordered, shown or hidden.
    unsigned ChildrenVersion() const { return childrenVersion; }

    bool IsActive() const { return active; }
    /// Active, and so are all its ancestors.
    bool IsShown() const { return shown; }
    void SetActive(bool isActive);

    /// Hides it, runs `OnDestroy` and takes it out of the tree at once. Its memory lasts until the frame's end, so a
    /// handler may destroy its own node.
    void Destroy();
    void DestroyChildren();

    // The local transform.
    Vec3 Position() const { return position; }
    Quat Rotation() const { return rotation; }
    Vec3 Euler() const { return ToEuler(rotation); }
    Vec3 Scale() const { return scale; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetScale(Vec3 value);
    void SetScale(float value) { SetScale(Vec3(value)); }
    /// The point in the parent's space that the position is measured from. Widgets keep their anchor here.
    Vec3 Origin() const { return origin; }
    void SetOrigin(Vec3 value);

    // The transform in the world, or on the canvas.
    const Mat4& WorldMatrix() const;
    Vec3 WorldPosition() const { return Vec3(WorldMatrix()[3]); }
    Quat WorldRotation() const;
    Vec3 Forward() const { return WorldRotation() * kForward; }
    void SetWorldPosition(Vec3 value);
    void SetWorldRotation(Quat value);
    void LookAt(Vec3 worldPoint);
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Changes whenever the world transform may have.
    unsigned TransformVersion() const;

    /// Adds a behaviour and runs its creation and shown hooks.
    template <class T, class... Arguments>
    T* Add(Arguments&&... arguments) {
        T* behaviour = Attach<T>(std::forward<Arguments>(arguments)...);
        WakeLastBehaviour();
        return behaviour;
    }
    /// Adds a behaviour whose hooks wait for `Wake`, so that it can be set up first.
    template <class T, class... Arguments>
    T* Attach(Arguments&&... arguments) {
        auto behaviour = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T* added = behaviour.get();
        Adopt(std::move(behaviour), Behaviour::StepsOf<T>());
        return added;
    }
    /// Runs the creation hooks that are still due in this subtree, parents first, and then the shown hooks.
    void Wake();

    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours; }
    /// The first behaviour that is a `T` (a class or an interface), or null.
    template <class T>
    T* Get() const {
        for (const auto& behaviour : behaviours) {
            if (T* found = dynamic_cast<T*>(behaviour.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// Searches this node and its descendants, hidden ones too, in tree order.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            found = (*child)->template GetInChildren<T>();
        }
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() {
        std::vector<T*> all;
        for (const Node* node : Subtree()) {
            if (T* found = node->Get<T>()) all.push_back(found);
        }
        return all;
    }
    /// This node and its descendants, parents first.
    std::vector<Node*> Subtree();

private:
    friend class Scenes;

    void Adopt(std::unique_ptr<Behaviour> behaviour, unsigned steps);
    void WakeLastBehaviour();
    std::unique_ptr<Node> Detach();
    void RefreshShown();
    void SpreadShown(std::vector<Behaviour*>& affected);
    void CollectSubtree(std::vector<Node*>& nodes);
    void MarkMoved();

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    unsigned childrenVersion = 0;
    bool active = true;
    bool shown = true;
    bool dying = false;

    Vec3 origin{0};
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    mutable Mat4 worldMatrix{1};
    mutable unsigned transformVersion = 0;
    mutable bool moved = true;
};

}  // namespace velliora
