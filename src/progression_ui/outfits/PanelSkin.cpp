/*
 * Lets the player preview, buy, wear and take off outfits for the staff member selected in the
 * staff tab. LoadListSkin fills the item views and previews the outfit now worn; OnPreviewSkin
 * stores the choice and shows just the button or text that fits it. The button handlers all work
 * on that stored choice, so a preview has to come first. Each way of buying ends in OnSelectSkin,
 * which puts the outfit on at once and announces the change. During a hire, the default outfit
 * stands in for the hire itself and is sold at its price.
 */
#include "progression_ui/outfits/PanelSkin.h"

#include <stdexcept>

#include "foundation/events/EventManager.h"
#include "progression/outfits/SkinItemData.h"
#include "progression/outfits/SkinManager.h"
#include "progression/tutorials/Tutorials.h"
#include "progression_ui/outfits/UISkinItem.h"
#include "services/analytics/TovelAnalyticsManager.h"
#include "ui/AdPayment.h"
#include "ui/PanelTools.h"
#include "ui/TutorialHints.h"
#include "ui/room/PanelRoomInfo.h"
#include "ui/room/UITabStaff.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(PanelSkin);

namespace {

constexpr int kRequirePremiumText = 461;
constexpr int kRequireGoldenText = 462;
constexpr int kUsingText = 463;
constexpr int kDefaultText = 464;
constexpr int kDiligenceText = 465;
constexpr int kEfficiencyText = 466;
constexpr int kIncomeText = 467;
constexpr int kSpecialSkillText = 468;
constexpr int kNormalWorkText = 469;
constexpr int kHardWorkText = 470;
constexpr int kCrazyWorkText = 471;

// The tutorial's hint can start only this soon after the panel is shown.
constexpr float kTutorialWindowSeconds = 0.8f;

SkinManager& Skins() {
    return *ProfileManager::PlayerData().skinManager;
}

UITabStaff& StaffTab() {
    return *PanelRoomInfo::instance->uiTabStaff;
}

}  // namespace

void PanelSkin::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("btnClose", btnClose);
    field("btnBuyCash", btnBuyCash);
    field("btnBuyGem", btnBuyGem);
    field("btnUnlockVideo", btnUnlockVideo);
    field("btnSelect", btnSelect);
    field("btnRemove", btnRemove);
    field("txtCash", txtCash);
    field("txtGem", txtGem);
    field("txtVideo", txtVideo);
    field("txtSkinName", txtSkinName);
    field("txtDiligence", txtDiligence);
    field("txtSkinWorkEfficiency", txtSkinWorkEfficiency);
    field("txtSkinIncome", txtSkinIncome);
    field("txtSkinSpecialSkill", txtSkinSpecialSkill);
    field("txtSkinReputation", txtSkinReputation);
    field("grReputation", grReputation);
    field("txtSkinState", txtSkinState);
    field("imgSkinIcon", imgSkinIcon);
    field("rootUISkin", rootUISkin);
}

void PanelSkin::OnCreate() {
    UIPanel::OnCreate();
    instance = this;
    LoadDefaultUIListSkin();
    OnTap(btnClose, SoundID::BUTTON_CLICK, this, &PanelSkin::OnClose);
    OnTap(btnBuyCash, SoundID::BUTTON_CLICK, this, &PanelSkin::OnBuyCash);
    OnTap(btnBuyGem, SoundID::BUTTON_CLICK, this, &PanelSkin::OnBuyGem);
    OnTap(btnUnlockVideo, SoundID::BUTTON_CLICK, this, &PanelSkin::OnWatchVideoToUnlock);
    OnTap(btnSelect, SoundID::BUTTON_CLICK, this, &PanelSkin::OnSelectSkin);
    OnTap(btnRemove, SoundID::BUTTON_CLICK, this, &PanelSkin::OnRemoveSkin);
}

void PanelSkin::LoadDefaultUIListSkin() {
    _UISkinItems.clear();
    // The views come from the layout, so their number is the most outfits the panel can list.
    for (Node* view : rootUISkin->Children()) _UISkinItems.push_back(view->Get<UISkinItem>());
}

void PanelSkin::OnShown() {
    secondsShown = 0;
}

void PanelSkin::Step() {
    // isShowTut keeps the hint from starting twice; it stays set until OnClose, which uses it to
    // end the tutorial.
    if (secondsShown < kTutorialWindowSeconds && !isShowTut && TutorialHints::IsAt(TutorialStepID::HireStaff)) {
        isShowTut = true;
        TutorialHints::PointAt(*btnBuyCash);
    }
    secondsShown += Time::Delta();
    // Cash can change while the panel is open, so the button is kept up to date, but only while a
    // cash price is on offer.
    if (isCheckPrice) btnBuyCash->SetInteractable(GameManager::instance->IsEnoughCash(cashPrice));
}

void PanelSkin::LoadListSkin(StaffID staffType) {
    // Taken over from the staff tab on each load; the calls that read, wear or remove an outfit
    // use this index.
    _SelectedIndexStaff = StaffTab()._SelectedIndexStaff;
    const std::vector<const SkinItem*> skins = Skins().GetListSkinConfigByStaffType(staffType);
    const int worn = Skins().GetSkinIDInIndex(_SelectedIndexStaff, staffType);
    for (std::size_t i = 0; i < _UISkinItems.size(); ++i) {
        // With six views and four outfits, the last two views are hidden and skipped.
        SetShown(_UISkinItems[i], i < skins.size());
        if (i >= skins.size()) continue;
        _UISkinItems[i]->SetupSkinItem(*skins[i]);
        // A staff member with no outfit gets the first in the list previewed, otherwise the one
        // worn.
        if (worn == SkinManager::kNoSkin ? i == 0 : skins[i]->id == worn) _UISkinItems[i]->OnPreviewSkin();
    }
}

void PanelSkin::ReloadUI() {
    for (const auto& view : _UISkinItems) view->LoadLockState();
}

void PanelSkin::OnPreviewSkin(const SkinItem& selectSkin) {
    for (const auto& view : _UISkinItems) view->SetSelectedEffState(false);
    // Only a pointer is kept, so the item must outlive the selection; the handlers read its id,
    // price and staff type later.
    _SelectedSkin = &selectSkin;
    ShowBonuses(selectSkin);

    // Everything is hidden first, so the branches below need only show what applies. Clearing
    // isCheckPrice stops Step from using the previous outfit's price.
    for (Button* action : {btnBuyCash, btnBuyGem, btnUnlockVideo, btnSelect, btnRemove}) SetShown(action, false);
    txtSkinState->SetText("");
    isCheckPrice = false;
    // Comes before the ownership test: while hiring, the default outfit carries the hire price
    // even if it is already owned.
    if (selectSkin.skinType == SkinType::Default && StaffTab().isHiring) {
        OfferForCash(GameManager::GetSkinDefaultPrice(_SelectedIndexStaff));
    } else if (Skins().IsContainSkin(selectSkin.id)) {
        OfferOwned(selectSkin);
    } else {
        OfferForSale(selectSkin);
    }
}

void PanelSkin::ShowBonuses(const SkinItem& skin) {
    imgSkinIcon->SetSprite(skin.skinIcon);
    txtSkinName->SetText(skin.skinName);
    txtDiligence->SetText(GameText::GetTextByID(kDiligenceText) + ": " + EnumDiliencyWorkToString(skin.diligenceWork) +
                          " " + SleepInfoBySkinType(skin.skinType));
    txtSkinWorkEfficiency->SetText(FormatText(GameText::GetTextByID(kEfficiencyText), skin.workEfficiency));
    txtSkinIncome->SetText(FormatText(GameText::GetTextByID(kIncomeText), skin.incomeX2Chance));
    txtSkinSpecialSkill->SetText(FormatText(GameText::GetTextByID(kSpecialSkillText), skin.specialSkillChance));
    txtSkinReputation->SetText(FormatText("+{0}%", skin.reputationDropChance));
    // An outfit with no reputation bonus hides the whole group, so "+0%" is never seen.
    grReputation->SetActive(skin.reputationDropChance > 0);
}

void PanelSkin::OfferOwned(const SkinItem& skin) {
    const bool isWornHere = Skins().GetSkinIDInIndex(_SelectedIndexStaff, skin.staffType) == skin.id;
    // The default outfit, or one worn by somebody else, offers no button, only the text. One worn
    // here can be taken off, except during a hire, when it is offered for selection like a free
    // one.
    if (skin.skinType == SkinType::Default || (Skins().IsSkinUsed(skin.id) && !isWornHere)) {
        txtSkinState->SetText(GameText::GetTextByID(kUsingText));
    } else {
        SetShown(isWornHere && !StaffTab().isHiring ? btnRemove : btnSelect, true);
    }
}

void PanelSkin::OfferForSale(const SkinItem& skin) {
    switch (skin.skinType) {
        case SkinType::Default: txtSkinState->SetText(GameText::GetTextByID(kDefaultText)); break;
        case SkinType::GoldenSuit: txtSkinState->SetText(GameText::GetTextByID(kRequireGoldenText)); break;
        case SkinType::PremiumSuit: txtSkinState->SetText(GameText::GetTextByID(kRequirePremiumText)); break;
        case SkinType::Cash: OfferForCash(skin.skinPrice); break;
        case SkinType::Gem:
            txtGem->SetText(ToText(skin.skinPrice));
            // Set once per preview, unlike the cash button; OnBuyGem checks the balance again at
            // the tap.
            btnBuyGem->SetInteractable(GameManager::instance->IsEnoughGem(skin.skinPrice));
            SetShown(btnBuyGem, true);
            break;
        case SkinType::Video:
            // For this type, skinPrice is a number of ads and not a sum of money.
            _AdsNeedToUnlock = Skins().GetAdsNeedToUnlock(skin);
            ShowAdsNeeded();
            break;
    }
}

void PanelSkin::OfferForCash(int price) {
    cashPrice = static_cast<float>(price);
    txtCash->SetText(ToText(price));
    isCheckPrice = true;
    SetShown(btnBuyCash, true);
}

void PanelSkin::ShowAdsNeeded() {
    // Counts down: with 2 ads still to watch out of 5, it reads "2/5", and at 0 the button goes
    // away.
    txtVideo->SetText(FormatText("{0}/{1}", _AdsNeedToUnlock, _SelectedSkin->skinPrice));
    SetShown(btnUnlockVideo, _AdsNeedToUnlock > 0);
}

void PanelSkin::OnSelectSkin() {
    // The outfit worn so far is released first, so that it no longer counts as used by this staff
    // member.
    if (Skins().GetSkinIDInIndex(_SelectedIndexStaff, _SelectedSkin->staffType) != SkinManager::kNoSkin) {
        Skins().UnUseSkin(_SelectedIndexStaff, _SelectedSkin->staffType);
    }
    Skins().UpdateSkin(_SelectedSkin->id, _SelectedIndexStaff);
    SetShown(btnSelect, false);
    txtSkinState->SetText(GameText::GetTextByID(kUsingText));
    // Called once the new outfit is recorded. A hire paid for in OnBuyCash passes through here
    // too.
    StaffTab().CheckOnHire();
    AnnounceOutfit();
}

void PanelSkin::OnRemoveSkin() {
    // The outfit comes off but stays owned, so the select button replaces the remove button.
    Skins().UnUseSkin(_SelectedIndexStaff, _SelectedSkin->staffType);
    SetShown(btnRemove, false);
    SetShown(btnSelect, true);
    txtSkinState->SetText("");
    AnnounceOutfit();
}

void PanelSkin::AnnounceOutfit() {
    StaffTab().UpdateSkinUI(_SelectedIndexStaff);
    // Sent after the staff tab has been updated, so listeners that look there find the new outfit.
    EventManager::TriggerEvent(EventName::UpdateStaffSuit, _SelectedSkin->staffType);
}

void PanelSkin::OnBuyGem() {
    const int price = _SelectedSkin->skinPrice;
    if (!GameManager::instance->IsEnoughGem(price)) return;
    ProfileManager::PlayerData().ConsumeGem(price);
    // The outfit is added before OnSelectSkin puts it on, and the lock marks are reloaded once
    // both are done.
    Skins().AddSkin(_SelectedSkin->id);
    SetShown(btnBuyGem, false);
    OnSelectSkin();
    ReloadUI();
    TovelAnalyticsManager::instance->TrackEventGem(GemAction::Spend_Skin, price);
}

void PanelSkin::OnBuyCash() {
    if (!GameManager::instance->IsEnoughCash(cashPrice)) return;
    if (isShowTut) {
        Tutorials::instance->FinishTutorial();
        // Buying completes the tutorial's step; the hint then moves on to the close button, and
        // the flag stays set for OnClose.
        TutorialHints::PointAt(*btnClose);
    }
    ProfileManager::PlayerData().ConsumeCash(cashPrice);
    Skins().AddSkin(_SelectedSkin->id);
    SetShown(btnBuyCash, false);
    OnSelectSkin();
    ReloadUI();
    // The purchase is over, so Step stops setting the hidden buy button by this price.
    isCheckPrice = false;
}

void PanelSkin::OnWatchVideoToUnlock() {
    // Holds the id by value, so the ad counts for the outfit chosen when it started, whatever is
    // previewed afterwards.
    const auto count = [id = _SelectedSkin->id] { Skins().WatchedAdsToGetSkin(id); };
    const auto show = [this, skin = _SelectedSkin] {
        ReloadUI();
        // If another outfit is on view by now, its counter and buttons must stay as they are; only
        // the lock marks are refreshed.
        if (skin != _SelectedSkin) return;
        // Keeps the shown count in step without asking the manager again. With 1 ad left it drops
        // to 0, the button disappears and the outfit is put on.
        --_AdsNeedToUnlock;
        ShowAdsNeeded();
        if (_AdsNeedToUnlock <= 0) OnSelectSkin();
    };
    AdPayment::ByAd(WatchVideoRewardType::UnlockSkin, {count, this, show});
}

void PanelSkin::OnClose() {
    // Reads and clears the flag in one go, so the tutorial is closed once and the next showing
    // starts without it.
    if (std::exchange(isShowTut, false)) Tutorials::instance->OnCloseTutorial();
    // The callback may be unset; if set, it runs before the panel is closed.
    if (_OnClosePopup) _OnClosePopup();
    UIManager::instance->ClosePanelSkin();
}

std::string PanelSkin::EnumDiliencyWorkToString(DiligenceWork diligence) {
    switch (diligence) {
        case DiligenceWork::Normal: return GameText::GetTextByID(kNormalWorkText);
        case DiligenceWork::Hard: return GameText::GetTextByID(kHardWorkText);
        case DiligenceWork::Crazy: return GameText::GetTextByID(kCrazyWorkText);
    }
    // Reached only by a value outside the three cases, since each of them returns.
    throw std::logic_error("No label for the diligence " + EnumName(diligence));
}

std::string PanelSkin::SleepInfoBySkinType(SkinType type) {
    switch (type) {
        case SkinType::Default: return "(6% Sleep)";
        case SkinType::Video: return "(3% Sleep)";
        case SkinType::GoldenSuit:
        case SkinType::PremiumSuit:
        case SkinType::Gem: return "(Never Sleep)";
        default: throw std::logic_error("No sleep note for an outfit of the type " + EnumName(type));
    }
}

}  // namespace velliora
