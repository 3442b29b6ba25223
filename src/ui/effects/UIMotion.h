#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Pointer.h"

namespace velliora {

/// Either a widget that gives under the finger, or an item that spins out to a point and then flies to a target.
class UIMotion : public Behaviour, public PressHandler {
public:
    void SetTargetMove(Node* target) { trs_Target = target; }
    void SetFirstTargetMove(Vec3 target, std::function<void()> onArrival);
    void StartWaitMove();
    void OnMoveTarget();
    /// Ends the flight, and destroys the item.
    void CallAction();

    void Bind(FieldReader& field) override;
    void OnFirstFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Routine WaitThenMove();

    bool b_Button = false;
    float f_DurationButton = 0.1f;
    Vec3 v_ScaleUp{1};
    Vec3 v_ScaleDown{0.9f};
    bool b_Move = false;
    Ref<Node> trs_Target;
    bool b_FirstMove = false;
    Vec3 trs_FirstTarget{0};
    float f_DurationMove = 0.5f;
    float f_DurationFirstMove = 0.3f;
    float f_DurationRotage = 0.3f;
    Vec3 f_RotageTo{0};
    std::function<void()> action;
};

}  // namespace velliora
