#pragma once

#include <string>

#include "progression/chests/BoxManager.h"
#include "ui/UIPanel.h"

namespace velliora {

class Animator;
class Button;
class Image;
class Slider;
class Text;
struct OwnedCard;

/// Reveals a chest's cards one at a time, each with its way to the next level.
class CardOpenGetAnimation : public UIPanel {
public:
    CardOpenGetAnimation() : UIPanel(UIPanelType::CardOpenGetAnimation) {}

    void SetUp(CardAmount inCard, std::string inSprFrame);
    void StartPopupCard();
    void ShowEntireCard();
    /// Keeps the card that was just started in the chest until the lid has burst open.
    void WaitForLid();

    // The pop-up clip's events: the face turns up, and the card comes to rest.
    void ShowInfoFlag();
    void CardShowed();

    void ContinueShowCard();
    void SkipAnimation();
    void OnClose();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void Step() override;

private:
    void CheckUpgradeable(const OwnedCard& owned);

    Ref<Animator> animator;
    CardAmount card;
    std::string sprFrame;
    Ref<Image> frameImg, iconImg, raysImg;
    Ref<Text> cardTitleTxt, cardRarityTxt, cardOpenedTxt, cardLevelTxt, cardUpgaredTxt, cardDescTxt, cardAmountTxt;
    Ref<Node> upgradeAlert;
    Ref<Slider> amountSlider;
    bool sliderRun = false;
    float sliderValue = 0;
    Ref<Button> continueBtn, skipBtn;
    float autoOpenCoolDown = 4;  ///< Seconds before the next card comes by itself.
    float autoOpenCounter = 0;
};

}  // namespace velliora
