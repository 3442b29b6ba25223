#pragma once

#include <array>
#include <string>

#include "engine/core/Color.h"
#include "ui/UIPanel.h"

namespace velliora {

class Button;
class Image;
class IRoomController;
class Text;
class UITabProfit;
class UITabStaff;
class UITabUpgrade;

/// One room's sheet: a tab for its items, a tab for its staff, and its totals. The tabs show the director's
/// selected room, so select the room before showing the panel.
class PanelRoomInfo : public UIPanel {
public:
    static inline Ref<PanelRoomInfo> instance;

    PanelRoomInfo() : UIPanel(UIPanelType::PanelRoomInfo) {}

    Ref<UITabUpgrade> uiTabUpgrade;
    Ref<UITabStaff> uiTabStaff;

    /// Selects a room and moves the camera to where the sheet will leave it in view.
    static void FocusRoom(IRoomController& room);

    void Setup(IRoomController* roomManager, bool IsShowUpgradeFirst);
    void OnShowTabUpgrade();
    void OnShowTabStaff();
    void OnShowInfoItem(int index);
    void SetupTabProfit();
    /// The tutorial's hook after an upgrade.
    void OnPressUpgradeButton();
    /// Lets the tutorial move on to the close button.
    void OnShowTutClosePanel();
    void OnClose();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;

private:
    enum Tab { kUpgradeTab, kStaffTab };

    void SelectTab(Tab tab);
    Routine CheckTutorial();

    Ref<Button> btnClose, btnTabUpgrade, btnTabStaff;
    // Idle, then selected.
    std::array<std::string, 2> sprBtnTabs;
    std::array<Color, 2> clrTxtBtnTabs;
    // By tab.
    std::array<Ref<Text>, 2> txtBtnTabs;
    std::array<Ref<Image>, 2> iconBtnTabs;
    Ref<UITabProfit> uiTabProfit;
    Ref<Text> txtRoomName;
    Ref<Image> imgRoom;
    Ref<IRoomController> room;
    Ref<Node> inputShield;  ///< Swallows taps until the tutorial's spotlight is up.
    bool isBlockClose = false;
};

}  // namespace velliora
