/*
 * Fills the statistics popup with the day, the star bar, the next world's condition and a sorted
 * list of rooms. OnShown does all of it, while Step repeats only LoadStarInfo, so the stars follow
 * the game but the rooms keep the order and figures they had on opening. Claiming a reward changes
 * the player's data and then reads the bar again from it.
 */
#include "ui/panels/PanelStatistic.h"

#include <algorithm>

#include "progression/worlds/WorldDataAsset.h"
#include "services/analytics/TovelAnalyticsManager.h"
#include "ui/PanelTools.h"
#include "ui/effects/GemFlight.h"
#include "ui/hud/StarSpan.h"
#include "ui/panels/UIRoomStatistic.h"
#include "world/CustomTimeManager.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(PanelStatistic);

namespace {

constexpr int kDayText = 79;
constexpr int kRepeatingRank = 2;  ///< From here on, every star takes the same number of points.

/// Rooms with upgrades left come first, the furthest ahead; then those to build, the nearest; then the finished ones.
std::pair<int, float> PlaceInList(RoomID id) {
    const GameManager& game = *GameManager::instance;
    if (!game.IsOpen(id)) return {1, UIRoomStatistic::StarsRequired(id)};
    const float progress = game.GetRoom(id)->GetProcessUpgrade();
    // Pairs compare by group first and by the number second. Progress is negated to put the
    // highest first: 0.8 gives (0, -0.8) and comes before 0.3 with (0, -0.3), then a closed room
    // that needs 5 stars with (1, 5), then a finished one with (2, 0).
    return progress < 1 ? std::pair(0, -progress) : std::pair(2, 0.0f);
}

}  // namespace

void PanelStatistic::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("reward", reward);
    field("btnClose", btnClose);
    field("txtDayInGame", txtDayInGame);
    field("contentUIRooms", contentUIRooms);
    field("ObjNextMapCondition", ObjNextMapCondition);
    field("btnClaimReward", btnClaimReward);
    field("imgProcessRank", imgProcessRank);
    field("imgNextMap", imgNextMap);
    field("txtConditionNextMap", txtConditionNextMap);
    field("txtMasterPoint", txtMasterPoint);
}

void PanelStatistic::OnCreate() {
    UIPanel::OnCreate();
    OnTap(btnClose, SoundID::BUTTON_CLICK, this, [] { UIManager::instance->ClosePanelStatistic(); });
    btnClaimReward->clicked.Connect(this, &PanelStatistic::OnClaimRewardRank);
}

void PanelStatistic::OnShown() {
    txtDayInGame->SetText(GameText::GetTextOr(kDayText, "Day") + " " +
                          ToText(ProfileManager::PlayerData().timeManager->dayInGame));
    LoadUI();
    LoadStarInfo();
}

void PanelStatistic::Step() {
    LoadStarInfo();
}

void PanelStatistic::LoadUI() {
    std::vector<RoomID> ids = GameManager::instance->GetAllRoomID();
    // Rooms with equal keys, such as all the finished ones, keep the order of GetAllRoomID, so the
    // list does not shuffle between showings.
    std::ranges::stable_sort(ids, {}, PlaceInList);
    const auto rows = ShowRows<UIRoomStatistic>(*contentUIRooms, "Statistic/Room", static_cast<int>(ids.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The ID has to be set first, as OnLoadRoomInfo looks everything up by it.
        rows[i]->OnSetupRoomID(ids[i]);
        rows[i]->OnLoadRoomInfo();
    }
}

void PanelStatistic::LoadStarInfo() {
    const PlayerData& player = ProfileManager::PlayerData();
    const int stars = player.GetTotalStarEarned();
    const int claimed = player.ResourceSave.countRewardRank;
    ShowNextWorld(stars);

    // The bar is about the first star whose reward has not been taken, and counts on past its end.
    const StarSpan span = StarSpan::After(claimed);
    const float points = player.GetTotalUpgradeProcess();
    const bool isDue = stars > claimed;
    // Points used up by the stars already claimed. Up to two claimed stars this is just
    // span.start; after that each one adds a full length. With a start of 30, a length of 20 and 5
    // claimed it is 30 + 20 * 3 = 90, so 115 points show as 25 out of 20.
    const float passed = span.start + span.length * static_cast<float>(std::max(0, claimed - kRepeatingRank));
    const float gathered = isDue ? points - passed : span.Gathered(points);
    txtMasterPoint->SetText(FormatText("{0}/{1}", gathered, span.length));
    // The text may run past the length, but the bar stops at full while a reward is due.
    imgProcessRank->SetAmount(isDue ? 1 : gathered / span.length);
    btnClaimReward->SetInteractable(isDue);
}

void PanelStatistic::ShowNextWorld(int stars) {
    const int world = ProfileManager::PlayerData().GetSelectedWorld();
    // Keeps the lookup of world + 1 inside the numbered range: the last world, or a number outside
    // the range, has no next one and hides the whole block.
    const bool hasNext = world >= kFirstWorld && world < kLastWorld;
    const WorldBaseData* next = hasNext ? ProfileManager::Config().worldDataAsset->GetDataByLevel(world + 1) : nullptr;
    ObjNextMapCondition->SetActive(next != nullptr);
    if (!next) return;
    imgNextMap->SetSprite(next->restaurantIcon);
    txtConditionNextMap->SetText(FormatText("{0}/{1}", stars, next->starNeededToUnlock));
}

// Does not check that a reward is due; it relies on LoadStarInfo leaving the button interactable
// only then. That is also why LoadStarInfo runs right after the claim instead of waiting for the
// next Step.
void PanelStatistic::OnClaimRewardRank() {
    GemFlight().Launch(*btnClaimReward->node);
    PlayerData& player = ProfileManager::PlayerData();
    player.ResourceSave.ClaimRewardRank();
    player.AddGem(reward);
    LoadStarInfo();
    TovelAnalyticsManager::instance->TrackEventGem(GemAction::Earn_StarProcess, reward);
    TovelAnalyticsManager::instance->TrackEventStarUp(player.GetTotalStarEarned());
}

}  // namespace velliora
