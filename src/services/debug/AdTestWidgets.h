#pragma once

#include "engine/scene/Behaviour.h"

// Widgets with which a tester drives the ad policy by hand. They change nothing in the game.
namespace velliora {

class Button;
class Text;

/// Loads, shows and destroys the banner, and tells whether it is loaded.
class TestingBanner : public Behaviour {
public:
    void Bind(FieldReader& field) override;
    void Step() override { UpdateStatus(); }

    void OnLoadBanner();
    void OnShowBanner();
    void OnDestroyBanner();
    void UpdateStatus();

private:
    Ref<Text> m_TextStatus;
};

/// Shows every kind of ad but app-open, and tells the state of each.
class PanelAdsTest : public Behaviour {
public:
    void Bind(FieldReader& field) override;
    void OnFirstFrame() override;
    void Step() override;

    void ShowBanner();
    void HideBanner();
    void ShowInter();
    void ShowReward();
    void ShowMrec();
    void HideMrec();

private:
    Ref<Button> m_ButtonBanner;
    Ref<Button> m_ButtonMREC;
    Ref<Text> m_TextInterstitialStatus;
    Ref<Text> m_TextRewardedStatus;
    Ref<Text> m_TextBannerStatus;
    Ref<Text> m_TextMRECStatus;
    // They follow the presses, not the policy.
    bool IsShowingMREC = false;
    bool IsShowingBanner = false;
};

}  // namespace velliora
