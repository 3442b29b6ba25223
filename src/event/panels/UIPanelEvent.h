#pragma once

#include "ui/UIPanel.h"

namespace velliora {

class Button;
class Image;
class Text;
class UIEventResultPanel;

/// The card of the special character that the event's last mission brings.
class UIEventCardPanel : public Behaviour {
public:
    void LoadDataToUI();

    void Bind(FieldReader& field) override;

private:
    Ref<Text> txtCardNameTitle, txtCardNameDescri, txtImpact;
    Ref<Image> icon;
    int cardCharactorID = 0;
};

/// The Christmas event: its countdown, the way to its world, its missions and what it sells.
class UIPanelEvent : public UIPanel {
public:
    static inline Ref<UIPanelEvent> instance;

    UIPanelEvent() : UIPanel(UIPanelType::PanelEvent) {}

    /// Builds the missions' rows and fills in the card.
    void SettingPanel();
    UIEventResultPanel* GetUIEventResultPanel() const { return eventResultPanel; }
    /// Pays a mission's reward.
    void OnClaim(int missionID);
    void OnTravel();
    void OnClose();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override;
    void OnFirstFrame() override;
    void Step() override;

private:
    Ref<Text> txtTitleTime, txtTimeRemainFinish;
    Ref<Button> btnClose, btnTravel;
    Ref<UIEventCardPanel> eventCardPanel;
    Ref<UIEventResultPanel> eventResultPanel;
    Ref<Node> uiCustomerPack;
    Ref<Node> objPoster;  ///< Takes the place of the packs while they are not on sale.
};

}  // namespace velliora
