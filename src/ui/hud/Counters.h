#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace velliora {

class Button;
class Text;

// The HUD's numbers.

/// Sets a counter's text, with a little punch when that changes it.
void ShowCount(Text& counter, const std::string& text);

/// A HUD number that reads its figure again every frame, so that it follows every change whatever made it: a grant
/// that goes straight to the record, a save taken from the cloud, a room that starts drawing power.
class HudCounter : public Behaviour {
public:
    void OnFirstFrame() override { Refresh(); }
    void Step() override { Refresh(); }

protected:
    virtual void Refresh() = 0;
};

class UITextMoney : public HudCounter {
public:
    void UpdateMoney();

    void Bind(FieldReader& field) override;

private:
    void Refresh() override { UpdateMoney(); }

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
class UITextEnergy : public HudCounter {
public:
    void UpdateEnergy();

    void Bind(FieldReader& field) override;
    void OnFirstFrame() override;

private:
    void Refresh() override { UpdateEnergy(); }

    Ref<Button> btnGoRoom;
    Ref<Text> txtEnergy;
};

class UITextReputation : public HudCounter {
public:
    void Bind(FieldReader& field) override;

private:
    void Refresh() override;

    Ref<Text> txtTicket;
};

class UITextTicket : public HudCounter {
public:
    void Bind(FieldReader& field) override;

private:
    void Refresh() override;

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
