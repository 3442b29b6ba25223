#pragma once

#include "engine/core/Math.h"
#include "ui/UIPanel.h"

namespace velliora {

class Button;
class Dropdown;
class Text;
class TextField;
class Toggle;
enum class RequestStatus;

/// A switch's knob and its two places.
struct ToggleTransform {
    Ref<Node> handle;
    Vec2 offPos{0};
    Vec2 onPos{0};

    Vec3 PlaceFor(bool isOn) const { return {isOn ? onPos : offPos, 0}; }
    void Fields(auto& field) {
        field("handle", handle);
        field("offPos", offPos);
        field("onPos", onPos);
    }
};

/// Music, sound and language, each stored as it is changed, and the field for gift codes.
class PanelSetting : public UIPanel {
public:
    PanelSetting() : UIPanel(UIPanelType::PanelSetting) {}

    void ChangeMusicState(bool isOn);
    void ChangeSoundState(bool isOn);
    /// Opens or closes the list of languages.
    void OnClick();
    void DropdownValueChanged(int index);
    void RedeemCode();
    void OnClose();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnShown() override;
    void Step() override;

private:
    void LoadLanguages();
    void ShowTexts();
    void OnRedeemAnswer(RequestStatus status);
    /// Empties the field and shows that alert, or none.
    void EndRedeem(const Node* alert);

    bool gettingRerward = false;
    float timeCounter = 0;
    float getRewardDelay = 10;  ///< Seconds to wait for the answer to a code.

    Ref<Button> btnClose, btnActivate, redeemBtn;
    Ref<Toggle> toggleMusic, toggleSound;
    ToggleTransform mussicToggle, soundToggle;
    Ref<Text> txtTitle, txtMusic, txtSound, txtLanguage;
    Ref<Dropdown> _DropdownLanguage;
    Ref<TextField> giftCodeInput;
    Ref<Node> invalidAlert, transparnetAlert, checkingLoad;
};

}  // namespace velliora
