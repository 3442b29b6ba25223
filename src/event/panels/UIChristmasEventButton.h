#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora {

class Button;
class Text;

/// The HUD's way into the event, with its state and countdown.
class UIChristmasEventButton : public Behaviour {
public:
    void OpenEventPanel();
    /// Brings its texts up to date.
    void SettingEventButton();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void Step() override { SettingEventButton(); }

private:
    Ref<Button> btnOnEvent;
    Ref<Text> txtTitleEvent, txtTimeShow;
};

}  // namespace velliora
