// What an outfit does for a worker, and what lets one sleep.
#include "agents/staff/BaseStaff.h"

#include "agents/Surroundings.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Settings.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "progression/outfits/SkinItemData.h"
#include "progression/research/ResearchManager.h"
#include "world/CustomTimeManager.h"

namespace velliora {
namespace {

constexpr float kSkillSeconds = 30;
constexpr float kSkillSpeedUp = 3;
constexpr const char* kSleepTutorialKey = "PassedTutorialSleep";

/// An outfit's chances are rolled from 1 to 99, and must be beaten outright.
bool RollsUnder(int chance) {
    // A chance of 1 cannot win, 100 cannot lose, and 50 wins on 49 of the 99 rolls.
    return Random::Range(1, 100) < chance;
}

}  // namespace

// A factor for time: an efficiency of 20 gives 0.8, so ten seconds of work take eight.
float BaseStaff::GetBuffWorkEfficiency() const {
    return _SkinUsing ? static_cast<float>(100 - _SkinUsing->workEfficiency) / 100 : 1;
}

// The same figure as a factor for speed: 20 gives 1.2.
float BaseStaff::GetBuffSpeedEfficiencybySkin() const {
    return _SkinUsing ? static_cast<float>(100 + _SkinUsing->workEfficiency) / 100 : 1;
}

void BaseStaff::CalculateWorkEfficiencyBySkin(float& value) {
    if (!_SkinUsing) return;
    value *= GetBuffWorkEfficiency();
    // The job that starts the skill already gains from it: with an efficiency of 20, 15 seconds
    // become 12 and then 4. A roll won while the skill runs does not extend it.
    if (RollsUnder(_SkinUsing->specialSkillChance) && _BuffSkillTiming <= 0) _BuffSkillTiming = kSkillSeconds;
    if (_BuffSkillTiming > 0) value /= kSkillSpeedUp;
}

void BaseStaff::CalculateSkinBuffIncome(float& value) const {
    if (_SkinUsing && RollsUnder(_SkinUsing->incomeX2Chance)) value *= 2;
}

void BaseStaff::DropReputation() const {
    // A roll equal to the chance still counts here, unlike in RollsUnder.
    if (!_SkinUsing || _SkinUsing->reputationDropChance < Random::Range(0, 100)) return;
    Log::Info("AddDropReputationStaff_{}", _SkinUsing->reputationDropChance);
    Recipes().AddResearchValue(1);
}

bool BaseStaff::IsEnableSleepState() const {
    if (_SkinUsing && _SkinUsing->diligenceWork == DiligenceWork::Crazy) return false;
    const CustomTimeManager& clock = *ProfileManager::PlayerData().timeManager;
    return !clock.IsOffRestaurant() && clock.dayInGame >= kFirstSleepyDay && IsPassTutorialSleep();
}

bool BaseStaff::IsPassTutorialSleep() {
    // Only the first world waits for the lesson; in the others it counts as passed.
    return ProfileManager::PlayerData().selectedWorld != kFirstWorld || Settings::GetInt(kSleepTutorialKey) == 1;
}

void BaseStaff::PassedTutorialSleep() {
    Settings::SetInt(kSleepTutorialKey, 1);
}

int BaseStaff::GetChanceSleep() const {
    // A worker without an outfit is treated as Default, which is 7 in 1000 for each test.
    switch (_SkinUsing ? _SkinUsing->skinType : SkinType::Default) {
        case SkinType::Default:
        case SkinType::Cash: return 7;
        case SkinType::Video: return 3;
        default: return 0;
    }
}

}  // namespace velliora
