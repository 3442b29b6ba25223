/*
 * Carries out the errands between purchases by pressing named buttons and tapping in the scene.
 * Each function first reads the profile or the world and returns false, with no frame run, when
 * nothing is due. Past that check most of them report true even if a button never turned up, so
 * that the bot lets the errand rest instead of repeating it at once.
 */
#include "drive/play/Chores.h"

#include <algorithm>

#include "drive/play/Controls.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "foundation/profile/ProfileManager.h"
#include "progression/cards/CardDataConfig.h"
#include "progression/chests/BoxManager.h"
#include "progression/quests/QuestManager.h"
#include "progression/research/ResearchManager.h"
#include "progression/rewards/DailyRewardsManager.h"
#include "progression/worlds/WorldDataAsset.h"
#include "progression_ui/cards/CardLook.h"
#include "progression_ui/research/ResearchSlot.h"
#include "progression_ui/research/ResearchTab.h"
#include "ui/UIManager.h"
#include "ui/panels/WorldInfoItem.h"
#include "world/CustomTimeManager.h"
#include "world/director/GameManager.h"

namespace velliora {
namespace {

constexpr float kOpeningSeconds = 0.8f;
/// Against 1 for a better level: guests who order an unknown dish walk out.
constexpr float kNewRecipeEffort = 0.25f;

PlayerData& Player() {
    return ProfileManager::PlayerData();
}

template <class T>
std::vector<T*> All() {
    return UIManager::instance->node->GetAllInChildren<T>();
}

// The wait gives the panel time to appear before it is looked for. A press that worked but opened
// nothing still yields false.
bool OpenPanel(Controls& controls, std::string_view hudButton) {
    if (!controls.Press(hudButton)) return false;
    controls.Wait(kOpeningSeconds);
    return Controls::IsPanelOpen();
}

/// The recipe to save reputation for.
const Research* NextRecipe() {
    // Scans every configured recipe for the least effort, leaving out those that are locked or at
    // their top level, and new ones while IsMaxResearcherWorking holds. The result may cost more
    // than the player has; null means that none qualifies.
    const ResearchManager& research = *Player().researchManager;
    const Research* easiest = nullptr;
    float leastEffort = 0;
    for (const GroupResearchData& group : ProfileManager::Config().researchDataConfig->groupResearches) {
        for (const Research& recipe : group.researches) {
            const ResearchName name = recipe.researchName;
            const int level = research.GetLevelByName(name);
            if (!research.IsUnlockResearch(name) || research.IsMaxLevel(name) ||
                (level == 0 && research.IsMaxResearcherWorking()))
                continue;
            // A new dish priced 400 weighs 400 * 0.25 = 100, and so goes before a better level
            // priced 150.
            const float effort =
                static_cast<float>(recipe.CalulateReseachPrice(level)) * (level == 0 ? kNewRecipeEffort : 1);
            if (easiest && effort >= leastEffort) continue;
            easiest = &recipe;
            leastEffort = effort;
        }
    }
    return easiest;
}

}  // namespace

bool ClaimQuests(Controls& controls) {
    if (!Player().GetQuestManager().hasQuestClaimable) return false;
    // True although nothing was claimed: the chore then rests, rather than waiting for the button
    // again on the next turn.
    if (!controls.Press("btnMission")) return true;
    while (Player().GetQuestManager().hasQuestClaimable && controls.Press("claimBtn")) controls.Wait(kOpeningSeconds);
    return true;
}

bool WakeSleeper(Controls& controls) {
    if (GameManager::instance->_EmployeeSleeping.empty()) return false;
    controls.TapInScene(GameManager::instance->_EmployeeSleeping.front());
    return true;
}

bool HurryNight(Controls& controls) {
    const CustomTimeManager& clock = *Player().timeManager;
    // PressIfThere does not wait for the button, so a night without one holds up no other chore.
    return clock.IsOffRestaurant() && !clock.IsFastNight && controls.PressIfThere("btnSkipNight");
}

bool CollectTips(Controls& controls) {
    // With 5000 in cash, tips below 500 are left to pile up.
    if (Player().GetTotalTipProfit() < Player().GetCash() / 10) return false;
    const std::vector<Node*> piles = Hand::FindShown("canvasMoney");
    if (!piles.empty() && controls.TapInScene(piles.front())) controls.Press("PanelTipProfit/btnClaim");
    return true;
}

bool CollectDailyReward(Controls& controls) {
    if (Player().dailyRewardManager->IsCollectedDay()) return false;
    if (controls.Press("btnDailyReward")) controls.Press("buttonCollectReward");
    return true;
}

bool StartResearch(Controls& controls) {
    const Research* recipe = NextRecipe();
    // No other recipe is tried while the chosen one is too dear, so that the points add up for it.
    if (!recipe || !Player().researchManager->IsEnoughResearchValue(recipe->researchName)) return false;
    if (!OpenPanel(controls, "btnTech")) return true;
    const std::vector<ResearchSlot*> slots = All<ResearchSlot>();
    const auto slot = std::ranges::find(slots, recipe->researchName, &ResearchSlot::researchName);
    if (slot == slots.end()) return true;
    for (const ResearchTab* tab : All<ResearchTab>()) {
        // The slot may sit under another tab, so tabs are pressed in turn until it shows. The test
        // is repeated for each, as the last press may have revealed it.
        if (!(*slot)->IsShown() && controls.Press(tab->node)) controls.Wait(kOpeningSeconds);
    }
    if (!controls.Press((*slot)->node)) return true;
    const bool isNew = Player().researchManager->GetLevelByName(recipe->researchName) == 0;
    if (!controls.Press(isNew ? "btnImprove" : "btnUpgrade")) return true;
    Log::Info("play {:.0f} s: researched {}", Time::UnscaledNow(), EnumName(recipe->researchName));
    return true;
}

bool OpenChest(Controls& controls) {
    const ResourceSave& owned = Player().ResourceSave;
    if (!Player().boxManager->IsHasFreeChest() && owned.GetNormalChest() + owned.GetAdvancedChest() == 0) return false;
    if (!OpenPanel(controls, "btnShop")) return true;
    const std::vector<Node*> free = Hand::FindShown("btnOpenFree");
    if (!free.empty()) controls.Press(free.front());
    return true;
}

bool UpgradeCard(Controls& controls) {
    const auto canUpgrade = [](const CardInfo& card) { return OwnedCard(card).CanUpgrade(); };
    if (std::ranges::none_of(ProfileManager::Config().cardData->cardList, canUpgrade)) return false;
    if (!OpenPanel(controls, "btnCardCollection")) return true;
    const std::vector<Node*> buttons = Hand::FindShown("btnUpgrade");
    if (!buttons.empty()) controls.Press(buttons.front());
    return true;
}

bool Travel(Controls& controls) {
    // With unlockedWorld at 2, level 3 is looked up; null stands for no further world.
    const WorldBaseData* next = ProfileManager::Config().worldDataAsset->GetDataByLevel(Player().unlockedWorld + 1);
    if (!next || Player().GetTotalStarEarned() < next->starNeededToUnlock) return false;
    // Without a template for its scene the world is not entered, and true lets the chore rest.
    if (!HasTemplate(WorldSceneName(next->selectedWorld)) || !OpenPanel(controls, "btnWorldSelect")) return true;
    for (const WorldInfoItem* row : All<WorldInfoItem>()) {
        // A press that fails returns false, so no rest is set and travel stays due.
        if (row->selectedWorld == next->selectedWorld) return controls.Press(row->node->Find("ableToOpenBtn"));
    }
    return true;
}

}  // namespace velliora
