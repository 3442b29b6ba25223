#pragma once

#include "engine/scene/Behaviour.h"
#include "progression/cards/Rarity.h"

namespace velliora {

/// Four marks of the restaurant, from 0 to 100, and the multiplier that their average earns. Fame fades with time.
class StatsManager : public Behaviour {
public:
    static inline Ref<StatsManager> instance;

    float satisfactionPoint = 50;
    float famousPoint = 50;
    float cleanPoint = 50;
    float deliciousPoint = 50;

    /// Scores a served customer by the seconds waited; a long wait lowers the mark.
    void IncreaseSatisfactionPoint(Rarity customerRarity, float timewait);
    void IncreaseFamousPoint(Rarity customerRarity);
    void DecreaseFamousPoint(Rarity customerRarity);
    void IncreaseCleanPoint();
    void DecreaseCleanPoint();
    float GetStatsRate() const;

private:
    void OnCreate() override;
    void Step() override;

    float deltaTimefamousPoint = 0;
};

}  // namespace velliora
