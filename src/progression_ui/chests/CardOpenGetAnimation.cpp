/*
 * Plays the reveal of one chest card after another, in step with its pop-up clip. SetUp stores the
 * card and StartPopupCard restarts the clip; the clip's events then fill in the face and, once the
 * card rests, start the bar and bring up the continue button. A tap or the countdown in Step asks
 * PanelReward for the next card, and when it returns false the reveal ends with all cards shown.
 * SetUp must come before StartPopupCard, since the events read the stored card.
 */
#include "progression_ui/chests/CardOpenGetAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "progression_ui/cards/CardLook.h"
#include "progression_ui/chests/PanelReward.h"
#include "ui/PanelTools.h"

namespace velliora {

namespace {

constexpr int kCardsText = 26;
constexpr int kLevelText = 27;
constexpr int kMaxLevelText = 28;
constexpr int kCanUpgradeText = 29;
// In shares of the whole bar: an empty bar fills in 0.2 seconds, and one that stops at 0.6 takes
// 0.12.
constexpr float kFillPerSecond = 5;
/// Longer than any card takes to turn over.
constexpr float kFaceDownSeconds = 100;

/// The darker colours need a light outline to stand out from the stage.
struct Lettering {
    Color color;
    Color outline;
};
constexpr Color kDark = Color::Hex(0x352B4A), kLight = Color::Hex(0xFFFDF7);
// In the order of Rarity's values, which index it.
constexpr Lettering kByRarity[] = {{Color::Hex(0xDBF8FF), kDark},
                                   {Color::Hex(0x00A6EB), kLight},
                                   {Color::Hex(0x9626EC), kLight},
                                   {Color::Hex(0xFEA82E), kDark}};

}  // namespace

REGISTER_BEHAVIOUR(CardOpenGetAnimation);

void CardOpenGetAnimation::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("animator", animator);
    field("frameImg", frameImg);
    field("iconImg", iconImg);
    field("raysImg", raysImg);
    field("cardTitleTxt", cardTitleTxt);
    field("cardRarityTxt", cardRarityTxt);
    field("cardOpenedTxt", cardOpenedTxt);
    field("cardLevelTxt", cardLevelTxt);
    field("cardUpgaredTxt", cardUpgaredTxt);
    field("cardDescTxt", cardDescTxt);
    field("cardAmountTxt", cardAmountTxt);
    field("upgradeAlert", upgradeAlert);
    field("amountSlider", amountSlider);
    field("continueBtn", continueBtn);
    field("skipBtn", skipBtn);
    field("autoOpenCoolDown", autoOpenCoolDown);
}

void CardOpenGetAnimation::OnCreate() {
    UIPanel::OnCreate();
    continueBtn->clicked.Connect(this, &CardOpenGetAnimation::ContinueShowCard);
    skipBtn->clicked.Connect(this, &CardOpenGetAnimation::SkipAnimation);
    // The names must match the events in the clip. Without "ShowInfoFlag" the face would keep the
    // last card's data, and without "CardShowed" the continue button would stay hidden.
    animator->onEvent.Connect(this, [this](std::string_view event) {
        if (event == "ShowInfoFlag") ShowInfoFlag();
        if (event == "CardShowed") CardShowed();
    });
}

void CardOpenGetAnimation::SetUp(CardAmount inCard, std::string inSprFrame) {
    card = inCard;
    sprFrame = std::move(inSprFrame);
    // Holds off the automatic advance while the card is face down; ShowInfoFlag replaces this with
    // the real waiting time.
    autoOpenCounter = kFaceDownSeconds;
}

void CardOpenGetAnimation::StartPopupCard() {
    // Hidden until CardShowed, so a card can't be passed over with this button while it is still
    // turning.
    SetShown(continueBtn, false);
    ShowEntireCard();
}

void CardOpenGetAnimation::ShowEntireCard() {
    animator->Restart();
}

void CardOpenGetAnimation::WaitForLid() {
    animator->SetTrigger("WaitForLid");
}

void CardOpenGetAnimation::ShowInfoFlag() {
    // Read when the face turns up rather than in SetUp, so the previous card's face isn't changed
    // ahead of the clip.
    const CardInfo& openingCard = *card.card;
    const auto [color, outline] = kByRarity[static_cast<int>(openingCard.cardRarity)];
    CardLook::PlayRaritySound(openingCard.cardRarity);
    frameImg->SetSprite(sprFrame);
    iconImg->SetSprite(openingCard.sprOn);
    raysImg->SetColor(color);
    cardTitleTxt->SetText(openingCard.GetName());
    cardRarityTxt->SetText(openingCard.RarityToString());
    for (Text* label : {cardTitleTxt, cardRarityTxt}) {
        label->SetColor(color);
        label->outline = outline;
    }
    cardOpenedTxt->SetText(ToText(card.amount) + " " + GameText::GetTextByID(kCardsText));
    cardDescTxt->SetText(openingCard.GetDes());

    const OwnedCard owned(openingCard);
    cardLevelTxt->SetText(GameText::GetTextByID(kLevelText) + " " + ToText(owned.level));
    CheckUpgradeable(owned);
    // The wait counts from the moment the face can be read, not from the start of the clip.
    autoOpenCounter = autoOpenCoolDown;
}

void CardOpenGetAnimation::CheckUpgradeable(const OwnedCard& owned) {
    // Both cases show a full bar from the start. Progress is 1 for them too, so the bar has
    // nowhere to move when it is set running. With 3 of 5 copies it starts at 0 and runs to 0.6.
    const bool isFull = owned.IsMaxLevel() || owned.CanUpgrade();
    cardAmountTxt->SetText(owned.IsMaxLevel() ? "" : owned.CountText());
    cardUpgaredTxt->SetText(isFull ? GameText::GetTextByID(owned.IsMaxLevel() ? kMaxLevelText : kCanUpgradeText) : "");
    upgradeAlert->SetActive(owned.CanUpgrade());
    // Holds the bar until the card comes to rest; otherwise it would fill during the turn.
    sliderRun = false;
    sliderValue = owned.Progress();
    amountSlider->SetValue(isFull ? 1 : 0);
}

void CardOpenGetAnimation::CardShowed() {
    sliderRun = true;
    SetShown(continueBtn, true);
}

void CardOpenGetAnimation::Step() {
    if (sliderRun)
        amountSlider->SetValue(MoveTowards(amountSlider->Value(), sliderValue, kFillPerSecond * Time::Delta()));
    autoOpenCounter -= Time::Delta();
    // Counts on whether or not the button is showing, which is why each new card has to set the
    // counter afresh.
    if (autoOpenCounter <= 0) ContinueShowCard();
}

void CardOpenGetAnimation::ContinueShowCard() {
    SetShown(continueBtn, false);
    // Puts the countdown out of reach before the next card is asked for; left at or below 0, it
    // would advance again on the next frame.
    autoOpenCounter = kFaceDownSeconds;
    if (!PanelReward::instance->ContinueShowCard()) SkipAnimation();
}

void CardOpenGetAnimation::SkipAnimation() {
    // Also the normal end of the reveal, when ContinueShowCard finds nothing more to show.
    PanelReward::instance->ShowAllCard();
    OnClose();
}

void CardOpenGetAnimation::OnClose() {
    node->SetActive(false);
}

}  // namespace velliora
