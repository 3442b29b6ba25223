#pragma once

#include "ui/UIPanel.h"

namespace velliora {

class Button;
class Image;
class Text;

/// Offers a singer, whose song speeds the restaurant up, or shows who is singing and for how long.
class PanelAdBoostSpeed : public UIPanel {
public:
    PanelAdBoostSpeed() : UIPanel(UIPanelType::PanelAdBoostSpeed) {}

    void OnX2SpeedAds();
    static void OnX2SpeedAdsSuccess();
    void OnX2SpeedTicket();
    void OnClose();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override;
    void Step() override;

private:
    Ref<Node> grActive, grDisActive;
    Ref<Text> txtTimeActive, txtDes1, txtDes2;
    Ref<Image> imgSinger;
    Ref<Button> btnClose, btnAccept, btnDeny, btnAcceptTicket;
};

}  // namespace velliora
