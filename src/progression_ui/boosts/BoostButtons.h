#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora {

class Animator;
class Button;
class Text;

/// The HUD's boost button: the income boost's time, or a reminder while none runs.
class UIButtonAdBoost : public Behaviour {
public:
    void OnShowPanelAdBoost();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void Step() override;

private:
    Ref<Button> btnShow;  ///< Left out where the HUD binds the tap itself.
    Ref<Node> objBoostActive, objBoostDisactive, adsBoostX2Notify;
    Ref<Text> txtBoostTime;
};

/// The HUD's offer of a singer, which comes by now and then while the restaurant is open and the stage is empty.
class UIAdBoostSpeedInfo : public Behaviour {
public:
    void Bind(FieldReader& field) override;
    void Step() override;

private:
    Ref<Animator> button;
    float deltaTime_Off = 0;  ///< Seconds since it last left.
    float deltaTime_Show = 0;
};

/// Marks a node as belonging to the boosts.
class AdBootsData : public Behaviour {};

}  // namespace velliora
