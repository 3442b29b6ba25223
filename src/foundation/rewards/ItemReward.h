#pragma once

#include <string>

#include "engine/data/Range.h"
#include "foundation/rewards/ItemType.h"

namespace velliora {

/// One reward: what kind of thing is given, and how much of it.
struct ItemReward {
    ItemType type = ItemType::Gem;
    std::string spr = {};
    int amount = 0;  ///< Hours for OfflineTime, per cent for the percentage kinds.
    bool specialCharactorReward = false;
    bool skinReward = false;
    int eventStaffID = 0;
    int skinID = 0;

    /// Sets the two flags from the type.
    void OnEnable();
    /// "+1500", "+3H", "+50%", or nothing for a thing that is not counted. Throws for a type that does not exist.
    std::string AmountToString() const;
    /// The kind's name, in upper case.
    std::string TypeToString() const;

    void Fields(auto& field) {
        field("type", type);
        field("spr", spr);
        field("amount", amount, kAuthoredAmount<int>);
        field("eventStaffID", eventStaffID);
        field("skinID", skinID);
        OnEnable();
    }
};

}  // namespace velliora
