/*
 * Counts down from the moment the effect is shown and gives its node back to the pool.
 */
#include "world/props/AutoDespawnEff.h"

#include "engine/scene/Pool.h"
#include "engine/scene/Scripting.h"
#include "world/director/Arrivals.h"

namespace velliora {

REGISTER_BEHAVIOUR(AutoDespawnEff);

void AutoDespawnEff::Bind(FieldReader& field) {
    field("time", time);
}

void AutoDespawnEff::Step() {
    // Keeps a finished effect from being despawned twice. One with a time of 0 never starts
    // counting.
    if (deltaTime <= 0) return;
    deltaTime -= Time::Delta();
    if (deltaTime <= 0) GameEntityPool().Despawn(node);
}

}  // namespace velliora
