#pragma once

#include <string_view>

#include "ui/UIPanel.h"

namespace velliora {

class Button;
class Text;

/// What the player achieved in the event's world.
class UIPanelViewProcessEvent : public UIPanel {
public:
    UIPanelViewProcessEvent() : UIPanel(UIPanelType::PanelViewProcessEvent) {}

    void Bind(FieldReader& field) override;
    void OnCreate() override;

private:
    Ref<Button> btnConfirm;
};

/// One block of that summary. It is filled in once, when it is first shown.
class UIViewProcessSlot : public Behaviour {
public:
    virtual void InitData() {}

    void Bind(FieldReader& field) override;
    void OnFirstFrame() override { InitData(); }

protected:
    void Fill(std::string_view title, std::string_view unit, std::string_view amount);

private:
    Ref<Text> txtTile, txtType, txtAmount;
};

/// Customers served. The event does not tell VIPs apart, here or in the earnings, so all count as normal ones.
class UIViewProcessCSSlot : public UIViewProcessSlot {
public:
    void InitData() override;
    void Bind(FieldReader& field) override;

private:
    Ref<Text> txtVipCount, txtNormalCount;
};

/// Quests claimed, with the event's cash and gems.
class UIViewProcessQuestSlot : public UIViewProcessSlot {
public:
    void InitData() override;
    void Bind(FieldReader& field) override;

private:
    Ref<Text> txtCashEarn, txtGemEarn;
};

/// Cash earned.
class UIViewProcessTotalEarnSlot : public UIViewProcessSlot {
public:
    void InitData() override;
    void Bind(FieldReader& field) override;

private:
    Ref<Text> txtVip, txtNormal;
};

// These two show only what their layout says.
class UIViewProcessNegotiationSlot : public UIViewProcessSlot {};
class UIViewProcessStarSlot : public UIViewProcessSlot {};

}  // namespace velliora
