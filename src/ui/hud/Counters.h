#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace velliora {

class Button;
class Text;

// The HUD's numbers. Each follows its own source, by an event or by looking again.

/// Sets a counter's text, with a little punch when that changes it.
void ShowCount(Text& counter, const std::string& text);

class UITextMoney : public Behaviour {
public:
    void UpdateMoney();

    void Bind(FieldReader& field) override;
    void OnFirstFrame() override;

private:
    Ref<Text> txtMoney;
};

class UITextCashProfitPerHour : public Behaviour {
public:
    void UpdateProfitPerHour();

    void Bind(FieldReader& field) override;
    void OnFirstFrame() override;
    void Step() override;

private:
    Ref<Text> txtCash;
    float timeUpdate = 0;
};

/// Energy left of energy produced; a tap leads to the power room.
class UITextEnergy : public Behaviour {
public:
    void UpdateEnergy();

    void Bind(FieldReader& field) override;
    void OnFirstFrame() override;

private:
    Ref<Button> btnGoRoom;
    Ref<Text> txtEnergy;
};

class UITextReputation : public Behaviour {
public:
    void Bind(FieldReader& field) override;
    void Step() override;

private:
    Ref<Text> txtTicket;
};

class UITextTicket : public Behaviour {
public:
    void Bind(FieldReader& field) override;
    void Step() override;

private:
    Ref<Text> txtTicket;
};

/// The restaurant's clock, under a sun or a moon.
class UITextTime : public Behaviour {
public:
    void Bind(FieldReader& field) override;
    void Step() override;

private:
    Ref<Text> txtTime;
    Ref<Node> iconSunny, iconMoon;
};

}  // namespace velliora
