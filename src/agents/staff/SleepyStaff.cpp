/*
 * Supplies the sleep rules that subclasses call from their own hooks. TryFallAsleep decides
 * whether a nap starts, SleepOn advances it and WasTapped detects the player's tap; the subclass
 * picks the state that follows waking.
 */
#include "agents/staff/SleepyStaff.h"

#include "agents/Surroundings.h"
#include "agents/staff/StaffStates.h"
#include "engine/core/Random.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Widgets.h"
#include "world/director/GameManager.h"

namespace velliora {
namespace {

constexpr float kNapSeconds = 120;
constexpr float kLeastAwakeSeconds = 120;
constexpr float kAtPostDistance = 0.2f;

}  // namespace

void SleepyStaff::Step() {
    BaseStaff::Step();
    // Counts in whatever state the worker is, because dtSleep runs from the last time it fell
    // asleep.
    dtSleep += Time::Delta();
}

bool SleepyStaff::TryFallAsleep(int lowestDraw) {
    // With a chance of 5, a lowest draw of 1 succeeds on 1 to 5, and a lowest draw of 0 on 0 to 5.
    // A chance of 0 can therefore succeed only from 0.
    const bool isDrowsy = Random::Range(lowestDraw, 1000) <= GetChanceSleep();
    // IsEnableSleep stays last because its success resets dtSleep; ahead of a test that fails, it
    // would cost the worker its waking time.
    if (!isDrowsy || !IsEnableSleepState() || IsSleepSkipped() || !IsEnableSleep()) return false;
    Become<BaseStaffSleep>();
    return true;
}

bool SleepyStaff::IsEnableSleep() {
    if (!IsAtPost() || dtSleep < kLeastAwakeSeconds) return false;
    dtSleep = 0;
    return true;
}

bool SleepyStaff::IsAtPost() const {
    return glm::distance(node->WorldPosition(), defaultPos()) <= kAtPostDistance;
}

bool SleepyStaff::WasTapped() const {
    if (!Input::PointerDown() || !Camera::Main()) return false;
    const Collider* hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(Input::PointerPosition()));
    const Node* target = Widgets::SceneTarget(hit ? hit->node : nullptr);
    if (!target || !target->IsWithin(node)) return false;
    // By the release the sleeper is awake, and the room underneath would take the tap.
    GameManager::instance->SpendPress();
    return true;
}

bool SleepyStaff::IsSleepSkipped() {
    return GameManager::instance->IsSkipSleep;
}

bool SleepyStaff::SleepOn() {
    _SleepTime += Time::Delta();
    return _SleepTime >= kNapSeconds || IsRestaurantClosed() || IsSleepSkipped();
}

}  // namespace velliora
