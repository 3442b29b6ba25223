/*
 * Runs a chest slot whose single button changes its meaning with the player's state. ChestCount
 * and IsLocked read that state afresh, Step shows the matching widgets, and OnButtonClick tests
 * the same conditions to choose between an ad, opening and buying. The free chest takes its count
 * and waiting time from BoxManager; the other kinds are counted in the player's resources.
 */
#include "shop/slots/UIChestSlot.h"

#include "foundation/numbers/TimeUtil.h"
#include "progression/chests/BoxManager.h"
#include "progression_ui/chests/PanelConfirmOpenChest.h"
#include "ui/AdPayment.h"
#include "ui/PanelTools.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIChestSlot);

namespace {

BoxManager& Boxes() {
    return *ProfileManager::PlayerData().boxManager;
}

// Shared by the ad and the ticket. It ends the wait but opens nothing, so the player taps again to
// open the chest.
void EndLock() {
    Boxes().ForceSkipBlockTimeFreeChest();
}

}  // namespace

void UIChestSlot::Bind(FieldReader& field) {
    UIShopSlot::Bind(field);
    field("btnOff", btnOff);
    field("adsGroup", adsGroup);
    field("btnWatchAds", btnWatchAds);
    field("btnOpenFree", btnOpenFree);
    field("btnOutOfBox", btnOutOfBox);
    field("btnFreeBoxNotify", btnFreeBoxNotify);
    field("btnSkipBlockTicket", btnSkipBlockTicket);
    field("objChestCount", objChestCount);
    field("txtChestCount", txtChestCount);
    field("txtCooldownAds", txtCooldownAds);
}

void UIChestSlot::OnCreate() {
    UIShopSlot::OnCreate();
    OnTap(btnSkipBlockTicket, SoundID::BUTTON_CLICK, this, &UIChestSlot::OnSkipBlockTicket);
}

void UIChestSlot::InitData(const OfferData& offer) {
    UIShopSlot::InitData(offer);
    price = ToInt(offer.price);
    // The first reward decides the kind of chest, so an offer must carry at least one.
    chestType = offer.itemRewards.front().type;
    SetShown(adsGroup, IsFree());
}

void UIChestSlot::OnShown() {
    titleText->SetText(currentOfferData.GetTitleDeal());
    // Brings the widgets up to date at once instead of waiting for the next step.
    Step();
}

void UIChestSlot::Step() {
    const int count = ChestCount();
    const bool isLocked = IsLocked();
    SetShown(btnOff, !GameManager::instance->IsEnoughGem(price));
    // A free chest shows its count even at 0, together with btnOutOfBox; other kinds hide the
    // count until one is owned.
    SetShown(objChestCount, IsFree() || count > 0);
    txtChestCount->SetText(ToText(count));
    SetShown(btnFreeBoxNotify, count > 0);
    SetShown(btnOpenFree, count > 0 && !isLocked);
    SetShown(btnOutOfBox, IsFree() && count <= 0);
    // With 2 free chests left and time still on the block, the ad button and countdown show and
    // btnOpenFree hides. When the time reaches 0 they swap.
    SetShown(btnWatchAds, isLocked);
    SetShown(btnSkipBlockTicket, isLocked && AdPayment::HasTicket());
    SetShown(txtCooldownAds, isLocked);
    if (isLocked) txtCooldownAds->SetText(TimeUtil::RemainTimeToString2(Boxes().timeBlockFreeChest));
}

int UIChestSlot::ChestCount() const {
    if (IsFree()) return Boxes().freeChestAvaible;
    const ResourceSave& resources = ProfileManager::PlayerData().ResourceSave;
    // Any kind that is neither free nor normal is counted as advanced.
    return chestType == ItemType::NormalChest ? resources.GetNormalChest() : resources.GetAdvancedChest();
}

bool UIChestSlot::IsLocked() const {
    // A free chest with none left doesn't count as locked, so no ad is offered for it.
    return IsFree() && ChestCount() > 0 && Boxes().timeBlockFreeChest > 0;
}

void UIChestSlot::OnButtonClick() {
    // The lock is tested first, because a locked free chest also has a count above 0 and would
    // otherwise open. A free chest with none left falls through all the branches, and the tap does
    // nothing.
    if (IsLocked()) {
        OnWatchAdsChest();
    } else if (ChestCount() > 0) {
        OpenChest();
    } else if (!IsFree()) {
        OnBuyGem();
    }
}

void UIChestSlot::OpenChest() {
    ResourceSave& resources = ProfileManager::PlayerData().ResourceSave;
    // A stored chest is taken from the player's resources before it is opened. The free chest
    // matches neither line and is used up by ClaimFreeChest after opening.
    if (chestType == ItemType::NormalChest) resources.ConsumeNormalChest(1);
    if (chestType == ItemType::AdvancedChest) resources.ConsumeAdvancedChest(1);
    Boxes().OpenBox(chestType);
    if (IsFree()) Boxes().ClaimFreeChest();
}

void UIChestSlot::OnBuyGem() {
    // The confirm panel is shown first, then fetched and filled with this slot's icon, title,
    // price and chest type.
    UIManager::instance->ShowConfirmPanel();
    Node* panel = UIManager::instance->GetPanel(UIPanelType::PanelConfirmOpenChest);
    panel->Get<PanelConfirmOpenChest>()->LoadConfirm(icon->Sprite(), titleText->GetText(), price, chestType);
}

void UIChestSlot::OnWatchAdsChest() {
    AdPayment::ByAd(WatchVideoRewardType::SkipBlockChest, {EndLock});
}

void UIChestSlot::OnSkipBlockTicket() {
    // Tested again on the tap, since the wait may have run out after the button was last
    // refreshed; a ticket isn't spent for nothing.
    if (IsLocked()) AdPayment::ByTicket({EndLock});
}

}  // namespace velliora
