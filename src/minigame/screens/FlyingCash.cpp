/*
 * Flies an icon from its start to a random point nearby and on to the balance, then reports the
 * dish as paid and hands the icon back for reuse.
 */
#include "minigame/screens/FlyingCash.h"

#include "engine/scene/Scripting.h"
#include "minigame/SimulationManager.h"
#include "minigame/screens/MinigameUI.h"

namespace velliora::minigame {
namespace {

constexpr float kScatter = 30;  // canvas units, either way

}  // namespace

REGISTER_BEHAVIOUR(FlyingCash);

void FlyingCash::Bind(FieldReader& field) {
    field("startPos", startPos);
    field("endPos", endPos);
    field("time", time);
}

void FlyingCash::Spawn() {
    Start(Fly());
}

Routine FlyingCash::Fly() {
    const Vec3 start = startPos->WorldPosition();
    const Vec3 scatter{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter), 0};
    node->SetWorldPosition(start);
    co_await Tween(node).MoveWorld(start + scatter, time);
    // With a time of 0.2 this leg takes 0.4 seconds, so the money counts after 0.6.
    co_await Tween(node).MoveWorld(endPos->WorldPosition(), 2 * time);
    SimulationManager::Instance->CleanDishUpdate();
    MinigameUI::Instance->FlyingMoneyCameBack(this);
}

}  // namespace velliora::minigame
