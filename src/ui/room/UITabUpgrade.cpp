/*
 * Lists the selected room's items, shows the chosen one's figures and sells its next level. Setup
 * builds the tiles and shows the first item; after that, taps and upgrades both go through
 * OnShowInfoItem, which refreshes the price and energy need that Step and the purchase check read.
 * An upgrade may also earn gems for the room's progress. All gem payments pass through Claim,
 * which checks the stored record, so an upgrade and a running bar animation can both ask for the
 * same stage and it is paid once.
 */
#include "ui/room/UITabUpgrade.h"

#include <algorithm>

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "foundation/events/EventManager.h"
#include "progression/rewards/RewardRoomManager.h"
#include "services/analytics/TovelAnalyticsManager.h"
#include "ui/PanelTools.h"
#include "ui/effects/GemFlight.h"
#include "ui/room/PanelRoomInfo.h"
#include "ui/room/UIUpgradeItem.h"
#include "world/CameraMove.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(UITabUpgrade);

namespace {

using enum RewardRoomType;

constexpr int kLevelText = 27;
constexpr int kBuyText = 109;
constexpr int kUpgradeText = 149;
constexpr int kPointsText = 474;

// They frame what the next level changes: yellow, or red when the energy for it is lacking.
constexpr const char* subColor1 = " <color=red>(+";
// Energy and money gains carry a plus; the minus is for service time, where a gain makes the
// figure smaller.
constexpr const char* subColor2_1 = " <color=yellow>(+";
constexpr const char* subColor2_2 = " <color=yellow>(-";
constexpr const char* subColor3 = ") </color>";

constexpr float kCameraDrop = 6.5f;  ///< Lifts the item clear of the panel.
constexpr int kViewSize = 20;

constexpr float kHalfDone = 0.5f;
constexpr int kStage1Gems = 5;
constexpr int kStage2Gems = 10;
constexpr GemFlight kStage1Flight;
constexpr GemFlight kStage2Flight{.spread = 120, .homeSeconds = 1};
constexpr float kGrowSeconds = 0.5f;
constexpr float kFirstGrowDelay = 0.7f;
constexpr float kSecondGrowDelay = 0.5f;

constexpr float kIconPunch = 0.18f;
constexpr float kIconPunchSeconds = 0.35f;

// Progress runs from 0 to 1: at 0.5 the first stage is earned, at 1 both are.
bool IsEarned(const IRoomController& room, RewardRoomType stage) {
    return room.GetProcessUpgrade() >= (stage == Stage_1 ? kHalfDone : 1);
}

bool IsPaid(const IRoomController& room, RewardRoomType stage) {
    return ProfileManager::PlayerData()._RewardRoomManager->IsCollectReward(room.GetRoomID(), stage);
}

bool IsDue(const IRoomController& room, RewardRoomType stage) {
    return IsEarned(room, stage) && !IsPaid(room, stage);
}

}  // namespace

void UITabUpgrade::Bind(FieldReader& field) {
    field("itemScroll", itemScroll);
    field("rootUIItem", rootUIItem);
    field("txtItemName", txtItemName);
    field("imgItemIcon", imgItemIcon);
    field("txtItemLevel", txtItemLevel);
    field("txtItemUpgradePrice", txtItemUpgradePrice);
    field("txtUpgrade", txtUpgrade);
    field("txtUpgradePoint", txtUpgradePoint);
    field("btnUpgrade", btnUpgrade);
    field("btnMaxUpgrade", btnMaxUpgrade);
    field("_WarningEnergy", _WarningEnergy);
    field("warningCash", warningCash);
    field("grMoney", grMoney);
    field("txtItemMoneyEarn", txtItemMoneyEarn);
    field("grTimeReduce", grTimeReduce);
    field("txtTimeReduce", txtTimeReduce);
    field("grEnergy", grEnergy);
    field("txtItemEnergy", txtItemEnergy);
    field("transProcessUpgrade", transProcessUpgrade);
    field("objGemEff1", objGemEff1);
    field("objGemEff2", objGemEff2);
    field("objCompleteReward1", objCompleteReward1);
    field("objCompleteReward2", objCompleteReward2);
}

void UITabUpgrade::OnCreate() {
    OnTap(btnUpgrade, SoundID::UPGRADE, this, &UITabUpgrade::OnUpgradeItem);
}

void UITabUpgrade::Setup() {
    currentRoom = GameManager::instance->selectedRoom;
    if (!currentRoom) return;
    itemScroll->ScrollTo({0, 0});
    listUpgradeItems = ShowRows<UIUpgradeItem>(*rootUIItem, "Room/ItemTile", currentRoom->GetTotalModel());
    for (int i = 0; i < std::ssize(listUpgradeItems); ++i) {
        listUpgradeItems[i]->Setup(i, currentRoom->GetSpriteItem(i), currentRoom->GetLevelItem(i),
                                   currentRoom->GetLevelMaxItem(i));
    }
    // Reset before the call below, which deselects the old index first: item 7 of the last room
    // would be out of range in a room with four tiles.
    selectedItemID = 0;
    OnShowInfoItem(0);
    // Comes after the item is shown, because that sets the bar to the real progress, while a
    // catch-up has to start it from 0.
    CheckReward();
}

// Polled, because cash and energy can change while the tab just stands open.
void UITabUpgrade::Step() {
    if (!currentRoom) return;
    btnUpgrade->SetInteractable(IsEnoughConditionUpgrade());
    const bool lacksEnergy = !GameManager::instance->IsEnoughEnergy(energyRequire);
    _WarningEnergy->SetActive(lacksEnergy && currentRoom->GetRoomID() != RoomID::Power);
    // Reads the button and the energy warning as set above, so the order matters. When both cash
    // and energy are short, only the energy warning shows.
    warningCash->SetActive(btnUpgrade->IsShown() && !btnUpgrade->IsInteractable() && !_WarningEnergy->IsActive());
}

// Also serves to refresh the item already shown, as after an upgrade. An index outside the list is
// ignored.
void UITabUpgrade::OnShowInfoItem(int index) {
    if (!currentRoom || index < 0 || index >= std::ssize(listUpgradeItems)) return;
    const IRoomController& room = *currentRoom;
    transProcessUpgrade->SetAmount(room.GetProcessUpgrade());
    listUpgradeItems[selectedItemID]->OnSelect(false);
    selectedItemID = index;
    listUpgradeItems[index]->OnSelect(true);
    ScrollToItem(index);

    const int level = room.GetLevelItem(index);
    const bool isAtMax = level == room.GetLevelMaxItem(index);
    priceUpgrade = static_cast<float>(room.GetUpgradePriceItem(index));
    txtItemName->SetText(room.GetNameItem(index));
    imgItemIcon->SetSprite(room.GetSpriteItem(index));
    txtItemLevel->SetText(GameText::GetUpperTextByID(kLevelText) + ": " + ToText(level));
    txtItemUpgradePrice->SetText(BigNumber(priceUpgrade).ToString2());
    // Level 0 means that the item is not bought yet.
    txtUpgrade->SetText(GameText::GetUpperTextByID(level == 0 ? kBuyText : kUpgradeText));
    SetShown(btnUpgrade, !isAtMax);
    SetShown(btnMaxUpgrade, isAtMax);
    if (room.GetRoomID() == RoomID::Power) {
        ShowProduction(index, isAtMax);
    } else {
        txtUpgradePoint->SetText(GameText::GetTextByID(kPointsText) + ": +" + ToText(level));
        ShowService(index, isAtMax);
    }
    CameraMove::instance->ChangePosition(room.GetPositionItem(index) - kUp * kCameraDrop, {}, kViewSize);
}

void UITabUpgrade::ShowProduction(int index, bool isAtMax) {
    // A power item's next level asks for no extra energy; without this, the need of an item shown
    // earlier would stay in the purchase check.
    energyRequire = 0;
    grMoney->SetActive(false);
    grTimeReduce->SetActive(false);
    grEnergy->SetActive(true);
    std::string energy = ToText(currentRoom->GetEnergyEarnItem(index));
    if (!isAtMax) energy += subColor2_1 + ToText(currentRoom->GetEnergyEarnIncreaseInNextLevel(index)) + subColor3;
    txtItemEnergy->SetText(energy);
}

// The room reports the energy need with the next level counted in, and the need before it
// separately. With 5 now and 8 next, energyRequire is 3 and the text reads 5 (+3), in red if those
// 3 are lacking. At the top level both are taken as equal, so the need is 0 and no gain is shown.
void UITabUpgrade::ShowService(int index, bool isAtMax) {
    const IRoomController& room = *currentRoom;
    const int energyNext = room.GetEnergyRequireItem(index);
    const int energyNow = isAtMax ? energyNext : room.GetEnergyRequirePreviorLevel(index);
    const float timeSaved = room.GetTimeReduce(index);
    const float timeGain = isAtMax ? 0 : room.GetTimeReduceIncreaseInNextLevel(index);
    energyRequire = energyNext - energyNow;

    std::string money = FormatFixed(room.GetMoneyEarnItem(index), 2);
    std::string time = "-" + ToText(timeSaved) + "s";
    std::string energy = ToText(energyNow);
    if (!isAtMax) {
        money += subColor2_1 + FormatFixed(room.GetMoneyIncreaseInNextLevel(index), 2) + subColor3;
        time += subColor2_2 + ToText(timeGain) + "s" + subColor3;
        energy += GameManager::instance->IsEnoughEnergy(energyRequire) ? subColor2_1 : subColor1;
        energy += ToText(energyRequire) + subColor3;
    }
    txtItemMoneyEarn->SetText(money);
    txtTimeReduce->SetText(time);
    txtItemEnergy->SetText(energy);
    grMoney->SetActive(true);
    // Shown too when only the next level brings a saving, so that the player sees what the upgrade
    // would start.
    grTimeReduce->SetActive(timeSaved != 0 || timeGain != 0);
    grEnergy->SetActive(energyNow != 0 || energyNext != 0);
}

// The quest guide may choose an item that is scrolled out of sight.
void UITabUpgrade::ScrollToItem(int index) {
    // The centres read below are only right once the layout has placed the tiles, which Setup may
    // have just made.
    Layout::Rebuild(node);
    const Rect& tile = *listUpgradeItems[index]->node->Get<Rect>();
    const Rect& view = itemScroll->GetRect();
    const float slack = (view.Size().y - tile.Size().y) / 2;
    const float below = view.WorldCenter().y - tile.WorldCenter().y;
    // Scrolls by no more than it takes to bring the tile fully into view. With a view 400 high and
    // a tile of 100, slack is 150: a tile centred 200 below the middle moves the content by 50,
    // and one 120 below moves nothing.
    const float excess = below - std::clamp(below, -slack, slack);
    if (excess != 0) itemScroll->ScrollTo(itemScroll->content->Position() + Vec2(0, excess));
}

bool UITabUpgrade::IsEnoughConditionUpgrade() const {
    return GameManager::instance->IsEnoughCash(priceUpgrade) && GameManager::instance->IsEnoughEnergy(energyRequire);
}

// Checks the price again by itself, as the button's state dates from the last Step.
void UITabUpgrade::OnUpgradeItem() {
    if (!currentRoom || !IsEnoughConditionUpgrade()) return;
    // Showing the item again brings up the next level's price.
    const float amount = priceUpgrade;
    currentRoom->OnUpgradeItem(selectedItemID);
    // The tile takes its new level before the item is shown again, because selecting it picks its
    // look by that level.
    listUpgradeItems[selectedItemID]->SetupNextLevel(currentRoom->GetLevelItem(selectedItemID));
    OnShowInfoItem(selectedItemID);
    Tween(imgItemIcon).PunchScale(kIconPunch, kIconPunchSeconds);
    PanelRoomInfo::instance->SetupTabProfit();
    PanelRoomInfo::instance->OnPressUpgradeButton();
    EventManager::TriggerEvent(EventName::UpdateEnergy);
    // Paid before any claim below, so that the save inside Claim includes the spent cash.
    ProfileManager::PlayerData().ConsumeCash(amount);

    if (IsDue(*currentRoom, Stage_2)) {
        OnClaimReward2();
    } else {
        // Runs after ordinary upgrades too; Claim returns at once below half, and only shows the
        // mark again if the stage is already paid.
        OnClaimReward1();
    }
}

void UITabUpgrade::CheckReward() {
    const Ref<IRoomController> room = currentRoom;
    RewardRoomManager& rewards = *ProfileManager::PlayerData()._RewardRoomManager;
    for (const RewardRoomType stage : {Stage_1, Stage_2}) {
        // While IsCatchUpPaid is false, stages already earned are recorded as collected without
        // adding gems. Nothing is due after that, so no catch-up runs.
        if (IsDue(*room, stage) && !rewards.IsCatchUpPaid()) rewards.CollectReward(room->GetRoomID(), stage);
    }
    // During a catch-up both marks stay hidden until the bar reaches them and Claim shows them.
    const bool isCatchingUp = IsDue(*room, Stage_1);
    objCompleteReward1->SetActive(IsEarned(*room, Stage_1) && !isCatchingUp);
    objCompleteReward2->SetActive(IsEarned(*room, Stage_2) && IsPaid(*room, Stage_2) && !isCatchingUp);
    if (!isCatchingUp) return;

    // The tab may have moved on to another room by the time the bar gets there.
    transProcessUpgrade->SetAmount(0);
    GrowBar(room, 0, kHalfDone, kFirstGrowDelay).OnComplete([this, room] {
        Claim(*room, Stage_1);
        // Progress is read only now, so upgrades made during the first half count. At 0.8 the bar
        // stops there and the second claim does nothing.
        GrowBar(room, kHalfDone, room->GetProcessUpgrade(), kSecondGrowDelay).OnComplete([this, room] {
            Claim(*room, Stage_2);
        });
    });
}

Tweening UITabUpgrade::GrowBar(Ref<IRoomController> room, float from, float to, float delay) {
    const auto show = [this, room](float amount) {
        // Leaves the bar alone once another room is shown, though the animation runs on and its
        // claims still pay the room it began with.
        if (room == currentRoom) transProcessUpgrade->SetAmount(amount);
    };
    return Tween(this).Value(from, to, kGrowSeconds, show).Delay(delay);
}

void UITabUpgrade::OnClaimReward1() {
    Claim(*currentRoom, Stage_1);
}

void UITabUpgrade::OnClaimReward2() {
    Claim(*currentRoom, Stage_2);
}

// The mark and the gem flight need the room to be the one on show; the payment does not.
void UITabUpgrade::Claim(const IRoomController& room, RewardRoomType stage) {
    if (!IsEarned(room, stage)) return;
    const bool isFirst = stage == Stage_1;
    const bool isOnShow = &room == currentRoom;
    if (isOnShow) (isFirst ? objCompleteReward1 : objCompleteReward2)->SetActive(true);
    // Placed after the mark is set, so a paid stage still gets its mark, and before the gems, so
    // it is not paid again.
    if (IsPaid(room, stage)) return;

    if (isOnShow && IsShown()) (isFirst ? kStage1Flight : kStage2Flight).Launch(isFirst ? *objGemEff1 : *objGemEff2);
    const int gems = isFirst ? kStage1Gems : kStage2Gems;
    PlayerData& player = ProfileManager::PlayerData();
    player._RewardRoomManager->CollectReward(room.GetRoomID(), stage);
    player.AddGem(gems);
    // The claim is stored at once, so its gems must not wait for the next save.
    player.SaveData();
    TovelAnalyticsManager::instance->TrackEventGem(GemAction::Earn_RoomProcces, gems);
}

}  // namespace velliora
