#pragma once

#include <array>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

class BaseStaffSetting;
class Button;
class Image;
class IRoomController;
class Text;

/// The room panel's staff: a portrait for each position, their pay, and hiring, which goes through the outfit panel.
class UITabStaff : public Behaviour {
public:
    bool isHiring = false;        ///< The outfit panel is open to dress a newcomer.
    int _SelectedIndexStaff = 0;  ///< The position that the outfit panel works on.

    /// Fills the tab for the director's selected room.
    void Setup();
    /// Lets the player change a hired worker's outfit.
    void ShowPanelSelectSkin(int indexStaff);
    /// Completes the hire, if one is under way.
    void CheckOnHire();
    void UpdateSkinUI(int indexStaff);
    void OnEventPanelSkinClose();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void Step() override;

private:
    void OnHire();
    void ShowHired();
    BaseStaffSetting& Staff() const;

    Ref<IRoomController> room;
    int totalStaff = 0;
    int totalStaffCurrent = 0;
    bool isShowTut = false;  ///< The tutorial has pointed at the hire button.
    float secondsShown = 0;

    Ref<Text> txtStaffName, txtSalary, txtTotalSalary;
    Ref<Button> btnHire;
    Ref<Node> panelWarningChef;
    std::vector<Ref<Button>> staffSlots;
    std::vector<Ref<Image>> imgStaffIcons;
    std::vector<Ref<Node>> imgSwapStaffIcons;
    std::array<Color, 2> colorStaffIcons;  ///< Hired, then free.
};

}  // namespace velliora
