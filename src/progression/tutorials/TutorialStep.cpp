/*
 * Decides from the live state of the game whether a tutorial step is done and whether it may start
 * now. Two switches over the step's id carry the rules: one tells whether the goal has been
 * reached already, the other whether the player can pursue it at this moment. The done flag is
 * stored in Settings, and IsFinish follows it in memory once CheckFinish or FinishTut has run.
 * Tutorials polls the result and starts a step that passes.
 */
#include "progression/tutorials/TutorialStep.h"

#include <limits>

#include "agents/staff/BaseStaffSetting.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "foundation/profile/ProfileManager.h"
#include "progression/boosts/AdBoostManager.h"
#include "progression/boosts/MarketingManager.h"
#include "progression/quests/QuestManager.h"
#include "progression/research/ResearchManager.h"
#include "progression/worlds/WorldDataAsset.h"
#include "world/CustomTimeManager.h"
#include "world/director/GameManager.h"

namespace velliora {

namespace {

using enum TutorialStepID;

constexpr int kFirstBoostHour = 8;
constexpr int kLastBoostHour = 17;
constexpr int kNextWorld = 2;
constexpr ResearchName kFirstRecipe = ResearchName::FrenchFries;

PlayerData& Player() {
    return ProfileManager::PlayerData();
}

GameManager& Game() {
    return *GameManager::instance;
}

// Needs SmallTablesRoom to hold at least one room, since front() of an empty list is undefined.
IRoomController& FirstTable() {
    return *Game().SmallTablesRoom.front();
}

// BuildTable with ID 2 gives FinishTutorial_BuildTable_2. Changing either the name or the ID of a
// released step therefore makes it look unfinished to players who have done it.
std::string KeyOf(const TutorialStep& step) {
    return "FinishTutorial_" + EnumName(step.stepID) + "_" + std::to_string(step.ID);
}

bool HasCashFor(RoomID room) {
    return Game().IsEnoughCash(static_cast<float>(Game().buildData.GetBuildCashPrice(room)));
}

bool HasCashAndEnergyFor(RoomID room) {
    return HasCashFor(room) && Game().IsEnoughEnergy(Game().buildData.GetBuildEnergy(room));
}

// HireStaff, WakeupStaff, SelectNewWorld and ClaimQuest fall to the default, so the game's state
// never marks them as done: that takes a call to FinishTut.
bool IsGoalReached(TutorialStepID step) {
    switch (step) {
        case BuildVIP: return Game().IsUnlockAnyVIPRoom();
        case BuildTable: return Game().IsUnlockSmallTable(0);
        case UpgradeTable:
            return Game().IsUnlockSmallTable(0) && FirstTable().GetLevelItem(TutorialStep::kUpgradedItem) > 0;
        case BuildPower: return Game().IsUnlockPowerRoom();
        case BuildRestroom: return Game().IsUnlockRestroom(0);
        case BuildClean: return Game().IsUnlockCleanRoom();
        case ActiveMarketingCampaign: return Player().marketingManager->IsPassTutorial;
        case AdBoost: return Player().adBoostManager->IsPassTutorial;
        case TutorialStepID::Research: return Player().researchManager->GetResearchInSaver(kFirstRecipe) != nullptr;
        default: return false;
    }
}

bool CanResearch() {
    const ResearchManager& research = *Player().researchManager;
    // With no researcher free, the step would wait on a disabled button.
    if (research.CheckCurrentResearch(kFirstRecipe) || research.IsMaxResearcherWorking()) return false;
    return research.IsEnoughResearchValue(kFirstRecipe);
}

bool CanUpgradeTable() {
    return Game().IsUnlockSmallTable(0) &&
           Game().IsEnoughCash(static_cast<float>(FirstTable().GetUpgradePriceItem(TutorialStep::kUpgradedItem)));
}

bool CanHireFirstWaiter() {
    const BaseStaffSetting& waiters = *FirstTable().GetStaffSetting();
    return waiters.GetTotalStaffCurrent() <= 0 &&
           Game().IsEnoughCash(static_cast<float>(waiters.staffData.costPerStaff));
}

bool IsBoostHour() {
    const int hour = Player().timeManager->hours;
    // Both ends count: hours 8 and 17 pass, 7 and 18 do not.
    return hour >= kFirstBoostHour && hour <= kLastBoostHour;
}

// WakeupStaff is not listed, so polling never starts it; Tutorials::ShowTutWakeupStaff starts it
// without asking here.
bool CanBeDone(TutorialStepID step) {
    const bool hasSecondTable = Game().IsUnlockSmallTable(1);
    switch (step) {
        case BuildVIP: return HasCashAndEnergyFor(RoomID::VIPRoom);
        case BuildTable: return HasCashFor(RoomID::Table1);
        case UpgradeTable: return CanUpgradeTable();
        case HireStaff: return CanHireFirstWaiter();
        case BuildPower: return HasCashFor(RoomID::Power);
        case BuildRestroom: return HasCashAndEnergyFor(RoomID::Restroom);
        case BuildClean: return hasSecondTable && HasCashAndEnergyFor(RoomID::Clean);
        case ActiveMarketingCampaign: return hasSecondTable;
        case AdBoost: return hasSecondTable && IsBoostHour();
        case SelectNewWorld: return Player().GetTotalStarEarned() >= TutorialStep::StarsForNextWorld();
        case ClaimQuest: return Player().GetQuestManager().hasQuestClaimable;
        case TutorialStepID::Research: return CanResearch();
        default: return false;
    }
}

}  // namespace

int TutorialStep::StarsForNextWorld() {
    const WorldBaseData* world = ProfileManager::Config().worldDataAsset->GetDataByLevel(kNextWorld);
    // With no data for the next world the bar is the largest int, which keeps SelectNewWorld from
    // falling due, where zero would make it due at once.
    return world ? world->starNeededToUnlock : std::numeric_limits<int>::max();
}

void TutorialStep::CheckFinish() {
    // A step of another world is left untouched, its IsFinish included.
    if (levelRequire != Player().GetSelectedWorld()) return;
    IsFinish = Settings::GetInt(KeyOf(*this)) == 1;
    // Stores the flag as well, so the step stays done even if the goal's state changes back later.
    if (IsGoalReached(stepID)) FinishTut();
}

void TutorialStep::FinishTut() {
    Log::Info("Finish Tutorial {}", EnumName(stepID));
    Settings::SetInt(KeyOf(*this), 1);
    IsFinish = true;
}

void TutorialStep::ResetTutorial() {
    Log::Info("Reset Tutorial {}", EnumName(stepID));
    Settings::SetInt(KeyOf(*this), 0);
}

bool TutorialStep::IsEnoughConditionShow() const {
    if (IsFinish) return false;
    // Recipes belong to no world.
    if (stepID != TutorialStepID::Research && levelRequire != Player().GetSelectedWorld()) return false;
    // The goal is tested again here because the player may have reached it since CheckFinish last
    // ran.
    return !IsGoalReached(stepID) && CanBeDone(stepID);
}

}  // namespace velliora
