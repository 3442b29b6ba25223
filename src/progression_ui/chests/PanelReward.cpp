/*
 * Runs the opening of a chest in two stages that draw on two lists. The player's earned list feeds
 * the reveal, one card per ShowCard, and shrinks as it goes; a copy made beforehand feeds the grid
 * pages. ContinueShowCard drives the first stage until it returns false, ShowAllCard starts the
 * second, and ContinueShowList turns its pages until the copy is empty and the panel closes.
 */
#include "progression_ui/chests/PanelReward.h"

#include <algorithm>

#include "engine/ui/Layout.h"
#include "progression_ui/cards/CardLook.h"
#include "progression_ui/chests/CardOpenGetAnimation.h"
#include "progression_ui/chests/ChestGraphic.h"
#include "ui/PanelTools.h"

namespace velliora {

namespace {

constexpr float kCellSeconds = 0.05f;
constexpr int kGridColumns = 4;
constexpr int kMostOnOnePage = 12;
constexpr int kMostOnTwoPages = 23;

/// The cards still to reveal.
std::vector<CardAmount>& EarnedList() {
    // This is the player's own list, not a copy, so a card taken from it is gone from the player
    // data too.
    return ProfileManager::PlayerData().boxManager->GetEarnedCardList();
}

// The list must not be empty. The card is copied out before the erase, which would leave a
// reference to it dangling.
CardAmount TakeFirst(std::vector<CardAmount>& cards) {
    const CardAmount first = cards.front();
    cards.erase(cards.begin());
    return first;
}

CardOpenGetAnimation& Reveal() {
    return *UIManager::instance->GetPanel(UIPanelType::CardOpenGetAnimation)->Get<CardOpenGetAnimation>();
}

}  // namespace

REGISTER_BEHAVIOUR(CardInBox);
REGISTER_BEHAVIOUR(PanelReward);

void CardInBox::Bind(FieldReader& field) {
    field("frameImg", frameImg);
    field("cardImg", cardImg);
    field("amountTxt", amountTxt);
    field("nameTxt", nameTxt);
}

void CardInBox::SetUp(const CardAmount& card) {
    CardLook::Dress(*frameImg, *cardImg, *card.card, true);
    amountTxt->SetText(ToText(card.amount));
    nameTxt->SetText(card.card->GetName());
}

void PanelReward::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("shiningEffect", shiningEffect);
    field("rewardPanel", rewardPanel);
    field("listCardPanel", listCardPanel);
    field("btnClose", btnClose);
    field("btnContinue", btnContinue);
    field("grid", grid);
    field("cardInBoxes", cardInBoxes);
    // A layout may lack the chest graphic, so each use of valiAnimUI tests it first; sound and
    // cards run without it.
    field.Optional("valiAnimUI", valiAnimUI);
}

void PanelReward::OnCreate() {
    UIPanel::OnCreate();
    instance = this;
    OnTap(btnClose, SoundID::BUTTON_CLICK, this, &PanelReward::OnClose);
    OnTap(btnContinue, SoundID::BUTTON_CLICK, this, &PanelReward::ContinueShowList);
}

void PanelReward::OnHidden() {
    earnedListBackUp.clear();
}

void PanelReward::ShowBoxReward(ItemType type) {
    StopRoutines();
    SetOpenBoxType(type);
    rewardPanel->SetActive(true);
    listCardPanel->SetActive(false);
    SetShown(btnClose, false);
    // The copy has to be made before ShowCard, which takes the first card out of the earned list.
    FillListBackUp();
    // With nothing won, the copy is empty too, so ShowAllCard runs straight on to OnClose.
    if (EarnedList().empty()) return ShowAllCard();
    shiningEffect->SetActive(true);
    PlayChestFirstOpen();
    ShowCard();
    Reveal().WaitForLid();
}

void PanelReward::SetOpenBoxType(ItemType type) {
    if (type == ItemType::FreeChest) SetChestSkin(ChestGraphic::FREECHEST_SKIN);
    if (type == ItemType::NormalChest) SetChestSkin(ChestGraphic::NORMALCHEST_SKIN);
    if (type == ItemType::AdvancedChest) SetChestSkin(ChestGraphic::ADVANCEDCHEST_SKIN);
}

void PanelReward::SetChestSkin(std::string_view chestSkin) {
    if (valiAnimUI) valiAnimUI->SetSkin(chestSkin);
}

void PanelReward::FillListBackUp() {
    earnedListBackUp = EarnedList();
}

void PanelReward::PlayChestFirstOpen() {
    PlayEffect(SoundID::CHEST_OPEN);
    if (valiAnimUI) valiAnimUI->Play(ChestGraphic::ANIM_OPEN);
    Start(IdleOnceOpen());
}

Routine PanelReward::IdleOnceOpen() {
    co_await Seconds(ChestGraphic::kOpenSeconds);
    PlayChestIdle();
}

void PanelReward::PlayChestIdle() {
    if (valiAnimUI) valiAnimUI->Play(ChestGraphic::ANIM_OPEN_IDLE);
}

void PanelReward::ShowCard() {
    const CardAmount won = TakeFirst(EarnedList());
    CardOpenGetAnimation& reveal = Reveal();
    SetShown(&reveal, true);
    reveal.StartPopupCard();
    reveal.SetUp(won, GetFrameByRarity(won.card->cardRarity, won.card->cardType));
    // The last card has just been taken, so the shine goes out while that card is still being
    // revealed.
    if (EarnedList().empty()) shiningEffect->SetActive(false);
}

bool PanelReward::ContinueShowCard() {
    if (EarnedList().empty()) return false;
    // The next card may be asked for before IdleOnceOpen has finished waiting, so the idle
    // animation is started here as well.
    PlayChestIdle();
    ShowCard();
    return true;
}

void PanelReward::ShowAllCard() {
    rewardPanel->SetActive(false);
    listCardPanel->SetActive(true);
    const int count = static_cast<int>(earnedListBackUp.size());
    // Three cards give three columns and nine give four; the lower bound keeps one column when
    // there are none.
    grid->columns = std::clamp(count, 1, kGridColumns);
    // A page fills one cell more than this number. Up to 12 cards fit on one page; 13 give 6, so
    // pages of 7 and 6; 24 give 8, so pages of 9, 9 and 6.
    halfAmount = count > kMostOnTwoPages ? count / 3 : count > kMostOnOnePage ? count / 2 : kMostOnOnePage;
    ContinueShowList();
}

void PanelReward::ContinueShowList() {
    if (earnedListBackUp.empty()) return OnClose();
    for (CardInBox* cell : cardInBoxes) SetShown(cell, false);
    // A tap while a page is still filling stops it. The cards not yet placed are still in the copy
    // and open the next page.
    StopRoutines();
    Start(FillPage());
}

Routine PanelReward::FillPage() {
    // The layout may hold fewer cells than the page wants; the cards left over wait for the next
    // page.
    const int cells = std::min(halfAmount + 1, static_cast<int>(cardInBoxes.size()));
    for (int showedCount = 0; showedCount < cells && !earnedListBackUp.empty(); ++showedCount) {
        co_await Seconds(kCellSeconds);
        SetShown(cardInBoxes[showedCount], true);
        cardInBoxes[showedCount]->SetUp(TakeFirst(earnedListBackUp));
    }
}

std::string PanelReward::GetFrameByRarity(Rarity r, CardType t) {
    return CardLook::Frame(r, t);
}

void PanelReward::OnClose() {
    UIManager::instance->ClosePanelReward();
}

}  // namespace velliora
