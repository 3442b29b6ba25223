/*
 * Moves the restaurant's marks as customers are served and cleanliness changes, and turns the
 * average of the four marks into a multiplier. Rarity selects the amounts for satisfaction and
 * fame from small tables.
 */
#include "progression/stats/StatsManager.h"

#include <algorithm>
#include <array>

#include "engine/scene/Scripting.h"

namespace velliora {
namespace {

constexpr float kFameFadeSeconds = 10;

using ByRarity = std::array<float, 4>;
constexpr ByRarity kSatisfactionBonus = {0, 0.4f, 0.6f, 1};
constexpr ByRarity kFameGain = {1, 2, 3, 4};
constexpr ByRarity kFameLoss = {0.2f, 0.5f, 1, 1.5f};

float For(Rarity rarity, const ByRarity& values) {
    // The rarity's number is the index, so the tables must follow the order of the enum. A number
    // outside them gives 0.
    const auto index = static_cast<std::size_t>(rarity);
    return index < values.size() ? values[index] : 0;
}

void Change(float& point, float by) {
    point = std::clamp(point + by, 0.0f, 100.0f);
}

float SatisfactionAfter(float waitSeconds, float bonus) {
    // Limits are inclusive. With a bonus of 0.4, a wait of 5 seconds gives 2.4, 8 seconds 1.4 and
    // 25 seconds -1.6.
    if (waitSeconds <= 5) return bonus + 2;
    if (waitSeconds <= 10) return bonus + 1;
    if (waitSeconds <= 15) return 0;
    return waitSeconds <= 20 ? bonus - 1 : bonus - 2;
}

}  // namespace

REGISTER_BEHAVIOUR(StatsManager);

void StatsManager::OnCreate() {
    instance = this;
}

void StatsManager::Step() {
    deltaTimefamousPoint += Time::Delta();
    if (deltaTimefamousPoint < kFameFadeSeconds) return;
    deltaTimefamousPoint = 0;
    famousPoint -= 1;
}

void StatsManager::IncreaseSatisfactionPoint(Rarity customerRarity, float timewait) {
    Change(satisfactionPoint, SatisfactionAfter(timewait, For(customerRarity, kSatisfactionBonus)));
}

void StatsManager::IncreaseFamousPoint(Rarity customerRarity) {
    Change(famousPoint, For(customerRarity, kFameGain));
}

void StatsManager::DecreaseFamousPoint(Rarity customerRarity) {
    Change(famousPoint, -For(customerRarity, kFameLoss));
}

void StatsManager::IncreaseCleanPoint() {
    Change(cleanPoint, 1);
}

void StatsManager::DecreaseCleanPoint() {
    Change(cleanPoint, -0.5f);
}

float StatsManager::GetStatsRate() const {
    // The marks weigh the same: 80, 60, 50 and 50 average 60 and give 1. An average of exactly 25
    // still gives 0.75, while exactly 50 already gives 1.
    const float average = (satisfactionPoint + famousPoint + cleanPoint + deliciousPoint) / 4;
    if (average <= 25) return 0.75f;
    if (average < 50) return 0.85f;
    if (average < 70) return 1;
    return average < 90 ? 1.2f : 1.5f;
}

}  // namespace velliora
