#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace velliora {

class IRoomController;

/// Something that cash buys.
struct Purchase {
    enum class Kind { Build, Upgrade, Hire };

    Kind kind;
    Ref<IRoomController> room;
    int item = 0;  ///< Of an upgrade.
    int price = 0;
    int energy = 0;
    /// The price as the player feels it: lower for what a quest asks for, or what brings more guests.
    float effort = 0;

    bool IsAffordable() const;
    std::string Describe() const;
};

/// All that is on offer in this world, affordable or not.
std::vector<Purchase> ListPurchases();
/// What a sensible player saves up for now; nothing when all that the stars allow is bought.
std::optional<Purchase> PlanNextPurchase();

}  // namespace velliora
