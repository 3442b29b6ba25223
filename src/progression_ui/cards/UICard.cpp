/*
 * Shows one card in the collection and handles its two buttons, one for the details and one for
 * the upgrade. LoadCard keeps a copy of the card data but reads the player's progress anew, so it
 * must run again after each change of level or copies. An upgrade goes to the CardManager first,
 * and then both this view and the shared detail panel are loaded again.
 */
#include "progression_ui/cards/UICard.h"

#include "engine/ui/Slider.h"
#include "progression/cards/CardManager.h"
#include "progression_ui/cards/CardLook.h"
#include "progression_ui/cards/PanelCard.h"
#include "progression_ui/cards/UICardDetail.h"
#include "ui/PanelTools.h"

namespace velliora {

namespace {
constexpr int kMaxLevelText = 28;
}

REGISTER_BEHAVIOUR(UICard);

void UICard::Bind(FieldReader& field) {
    field("cardIcon", cardIcon);
    field("cardFrame", cardFrame);
    field("cardName", cardName);
    field("cardLevel", cardLevel);
    field("cardCount", cardCount);
    field("countHolder", countHolder);
    field("btnDetail", btnDetail);
    field("btnUpgrade", btnUpgrade);
    field("padlock", padlock);
}

void UICard::OnCreate() {
    btnDetail->clicked.Connect(this, &UICard::CardPress);
    btnUpgrade->clicked.Connect(this, &UICard::UpgradeCard);
}

void UICard::LoadCard(const CardInfo& cardIn) {
    cardInfo = cardIn;
    const OwnedCard owned(cardInfo);
    cardName->SetText(GetCardType() == CardType::CharacterCard ? cardInfo.name : cardInfo.GetName());
    // Level 0 means not owned: the silhouette and the padlock go together.
    CardLook::Dress(*cardFrame, *cardIcon, cardInfo, owned.level > 0);
    padlock->SetActive(owned.level <= 0);
    cardLevel->SetText("Lv." + ToText(owned.level));
    cardCount->SetText(owned.IsMaxLevel() ? GameText::GetTextByID(kMaxLevelText) : owned.CountText());
    countHolder->SetValue(owned.Progress());
    SetShown(btnUpgrade, owned.CanUpgrade());
}

void UICard::CardPress() {
    PanelCard::instance->OpenCardDetail();
    PanelCard::instance->cardDetailPanel->LoadCardDetail(cardInfo);
}

void UICard::UpgradeCard() {
    // The button reflects the last LoadCard, so the profile is asked again before copies are
    // spent.
    if (!OwnedCard(cardInfo).CanUpgrade()) return;
    PlayEffect(SoundID::UPGRADE);
    CardManager& cards = *ProfileManager::PlayerData().cardManager;
    if (GetCardType() == CardType::CharacterCard) {
        cards.UpgradeCharacterCard(cardInfo.ID);
    } else {
        cards.UpgradeCard(cardInfo.ID);
    }
    // Loading the details also hides the level-up title, which is why ShowLevelUpTitle has to come
    // last.
    CardPress();
    PanelCard::instance->ReloadCard(*this);
    PanelCard::instance->cardDetailPanel->ShowLevelUpTitle();
}

}  // namespace velliora
