#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/core/Signal.h"
#include "engine/data/Data.h"
#include "engine/scene/Node.h"

namespace velliora {

/// Owns the active scene and the objects that outlive scenes, and runs their behaviours.
/// A scene is the template of that name.
class Scenes : public Ambient<Scenes> {
public:
    Scenes();
    ~Scenes();

    /// Replaces the active scene at the end of this frame.
    static void Load(std::string name);
    static void Reload() { Load(ActiveName()); }
    /// Reads a scene ahead, and holds it back until `Activate`.
    static void Prepare(std::string name);
    /// 0.9 while a prepared scene waits, 1 once it is let through, else 0.
    static float Progress();
    static void Activate();

    static const std::string& ActiveName() { return Get().activeName; }
    static Node* Root() { return Get().root.get(); }
    /// The parent of everything that outlives scenes. It steps first.
    static Node* Persistent() { return Get().persistent.get(); }
    /// Moves a node under `Persistent`.
    static void Keep(Node* node);
    /// The first `T` anywhere, hidden or not. Slow: not for every frame.
    template <class T>
    static T* Find() {
        T* found = Persistent()->GetInChildren<T>();
        return found ? found : Root()->GetInChildren<T>();
    }

    /// A template, expanded. Each is worked out once for a scene.
    Data Description(std::string_view name, const Data& arguments = {});

    /// After a scene's creation hooks, before its first frame.
    Signal<> loaded;

    // The engine's side, in the order of a frame.
    void RunFixedSteps();
    void RunFirstFrames();
    void RunSteps();
    void RunLateSteps();
    void SwitchIfAsked();
    void FreeDestroyed();
    void NotifyPause(bool paused);
    void NotifyQuit();
    /// Destroys every node, the scene's before those that outlive it.
    void Clear();

private:
    friend class Behaviour;
    friend class Node;

    void Enlist(Behaviour& behaviour);
    void Bury(std::unique_ptr<Node> node);
    void Run(unsigned kind, void (Behaviour::*hook)());
    void TidySteppers();
    std::vector<Behaviour*> AllBehaviours();

    std::unique_ptr<Node> persistent;
    std::unique_ptr<Node> root;
    std::string activeName;
    std::optional<std::string> prepared;
    std::optional<std::string> requested;

    std::map<std::string, Data> descriptions;

    std::vector<Ref<Behaviour>> awaitingFirstFrame;
    std::vector<Behaviour*> steppers;
    std::vector<std::unique_ptr<Node>> destroyed;
    std::uint64_t nextSerial = 0;
    bool steppersUnsorted = false;
};

}  // namespace velliora
