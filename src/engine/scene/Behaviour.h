#pragma once

#include <concepts>
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/time/Job.h"

namespace velliora {

class FieldReader;
class Node;
class Routine;

/// Logic attached to a node. Override the hooks you need; a step that is not overridden costs nothing.
/// A .cpp file that defines one includes engine/scene/Scripting.h.
class Behaviour : public Object {
public:
    /// The node it is attached to. Set before `Bind`, not yet in the constructor.
    Node* node = nullptr;

    /// Names the fields that a template sets: `field("btnClose", btnClose)`. The whole template exists by now.
    virtual void Bind(FieldReader& /*field*/) {}
    /// Once, hidden or not, in tree order, after everything in the template is bound.
    virtual void OnCreate() {}
    /// At once, on every change from hidden to shown.
    virtual void OnShown() {}
    /// Once, before its first step, on the first frame in which it is shown.
    virtual void OnFirstFrame() {}
    /// Every `Time::kFixedStep` of scaled time, while shown.
    virtual void FixedStep() {}
    /// Every frame while shown, in order of creation; objects that outlive scenes go first.
    virtual void Step() {}
    /// Every frame while shown, after routines and tweens.
    virtual void LateStep() {}
    virtual void OnHidden() {}
    /// Its node was given another parent; a place in the world that is to be kept is restored after this.
    virtual void OnReparented() {}
    virtual void OnDestroy() {}
    /// The application went to the background (true) or came back (false). Only while shown.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// A disabled behaviour counts as hidden, except that its routines go on.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool isEnabled);
    bool IsShown() const { return shown; }

    /// Runs a routine up to its first wait. It ends when the node is hidden or destroyed, and does not begin on a
    /// hidden node.
    Job Start(Routine routine);
    void StopRoutines();
    /// Calls once after `seconds` of scaled time, even while hidden.
    Job After(float seconds, std::function<void()> call);
    /// Calls after `firstSeconds` and then every `intervalSeconds`, even while hidden.
    Job Every(float firstSeconds, float intervalSeconds, std::function<void()> call);
    void CancelCalls();

private:
    friend class Node;
    friend class Scenes;

    enum StepKind : unsigned { kFixedStep = 1, kStep = 2, kLateStep = 4 };

    template <class T>
    static constexpr unsigned StepsOf() {
        using Inherited = void (Behaviour::*)();
        // clang-format off
        return (requires { { &T::FixedStep } -> std::same_as<Inherited>; } ? 0u : kFixedStep) |
               (requires { { &T::Step } -> std::same_as<Inherited>; } ? 0u : kStep) |
               (requires { { &T::LateStep } -> std::same_as<Inherited>; } ? 0u : kLateStep);
        // clang-format on
    }
    void Create();
    void RefreshShown();

    std::uint64_t serial = 0;
    unsigned steps = 0;
    bool enabled = true;
    bool created = false;
    bool shown = false;
    bool hadFirstFrame = false;
    bool listed = false;
    bool ranRoutines = false;
};

}  // namespace velliora
