#pragma once

#include "ui/UIPanel.h"
#include "world/rooms/BuildData.h"

namespace velliora {

class Button;
class Image;
class Text;

/// A room that is not built yet: what it is for, what it takes, and the button that builds it.
class PanelManagerBuild : public UIPanel {
public:
    PanelManagerBuild() : UIPanel(UIPanelType::PanelManagerBuild) {}

    void Show(RoomID buildTarget, int groupID);
    void OnClose();
    void GoToPowerRoom();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void Step() override;

private:
    void OnBuild();
    void ShowWhatIsLacking();

    BuildDataSetting buildData;
    int GroupID = 0;
    float price = 0;

    Ref<Image> imgBuild;
    Ref<Text> txtBuildName, txtBuildDes, txtEnergyRequire, txtCashRequire, txtStarRequire;
    Ref<Button> btnBuild, btnGoPower, btnClose;
    Ref<Node> grStarRequire, grEnergyRequire, grEnergyAndMoneyRequire, warningCash;
};

}  // namespace velliora
