/*
 * Fills the large view of a single card from its CardInfo and the player's current progress. The
 * view keeps no card of its own, so LoadCardDetail has to be called again to show a change. The
 * level-up title is off after each load and is turned on separately once an upgrade is done.
 */
#include "progression_ui/cards/UICardDetail.h"

#include "progression_ui/cards/CardLook.h"
#include "ui/PanelTools.h"

namespace velliora {

namespace {

constexpr int kLevelText = 27;
constexpr int kFirstBonusText = 234;

// Wraps the text in a rich-text colour tag. Character cards have one colour whatever their rarity,
// so the table is read for the other type alone.
std::string InColorOf(const CardInfo& card, const std::string& text) {
    // In the order of Rarity's values, which index it.
    constexpr const char* kByRarity[] = {"#00C95F", "#09A1FF", "#A648FD", "#F4B200"};
    const bool isCharacter = card.cardType == CardType::CharacterCard;
    const char* color = isCharacter ? "#ED3D47" : kByRarity[static_cast<int>(card.cardRarity)];
    return FormatText("<color={0}>{1}</color>", color, text);
}

// An owned card shows the bonus of its present level, say "+10%". At level 0 there is none yet, so
// the label and the value of level 1 are shown as a preview of what the first copy level brings.
std::string BonusText(const CardInfo& card, int level) {
    if (level > 0) return FormatText("+{0}%", card.ValueAt(level));
    return FormatText("{0}: +{1} % ", GameText::GetUpperTextByID(kFirstBonusText), card.ValueAt(1));
}

}  // namespace

REGISTER_BEHAVIOUR(UICardDetail);

void UICardDetail::Bind(FieldReader& field) {
    field("cardFrame", cardFrame);
    field("cardIcon", cardIcon);
    field("closeButton", closeButton);
    field("cardName", cardName);
    field("cardRarity", cardRarity);
    field("cardDescription", cardDescription);
    field("cardBuff", cardBuff);
    field("cardLevel", cardLevel);
    field("ownedCardText", ownedCardText);
    field("upgradeDecore", upgradeDecore);
}

void UICardDetail::OnCreate() {
    instance = this;
    closeButton->clicked.Connect(this, &UICardDetail::OnClose);
}

void UICardDetail::LoadCardDetail(const CardInfo& cardInfo) {
    const OwnedCard owned(cardInfo);
    const bool isCharacter = cardInfo.cardType == CardType::CharacterCard;
    CardLook::PlayRaritySound(cardInfo.cardRarity);
    CardLook::Dress(*cardFrame, *cardIcon, cardInfo, owned.level > 0);
    cardRarity->SetText(InColorOf(cardInfo, isCharacter ? "Character Card" : cardInfo.RarityToString()));
    cardName->SetText(InColorOf(cardInfo, isCharacter ? cardInfo.name : cardInfo.GetName()));
    // Character cards have neither description nor bonus here; the empty texts clear what the
    // previous card left behind.
    cardDescription->SetText(isCharacter ? "" : cardInfo.GetDes());
    cardBuff->SetText(isCharacter ? "" : BonusText(cardInfo, owned.level));
    cardLevel->SetText(GameText::GetUpperTextByID(kLevelText) + " " + ToText(owned.level));
    ownedCardText->SetText(ToText(owned.currentAmount));
    // Without this, the title from an earlier upgrade would still stand over the next card opened.
    CloseLevelUpTitle();
}

void UICardDetail::ShowLevelUpTitle() {
    upgradeDecore->SetActive(true);
}

void UICardDetail::CloseLevelUpTitle() {
    upgradeDecore->SetActive(false);
}

void UICardDetail::OnClose() {
    // Hides the node but leaves its contents, which the next LoadCardDetail overwrites.
    node->SetActive(false);
}

}  // namespace velliora
