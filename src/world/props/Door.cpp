#include "world/props/Door.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scripting.h"

namespace velliora {

namespace {

/// Less than the door takes to start closing by itself.
constexpr float kHoldOpenSeconds = 0.8f;

}  // namespace

REGISTER_BEHAVIOUR(Door);
REGISTER_BEHAVIOUR(Gate);

void Door::Bind(FieldReader& field) {
    field("animator", animator);
    if (!node->Get<Trigger>()) field.Source().Fail("a door needs a Trigger on its node");
}

void Door::OnCreate() {
    node->Get<Trigger>()->entered.Connect(this, [this](Collider& visitor) {
        if (visitor.node->tag == "Player" || visitor.node->tag == "Staff") animator->SetTrigger("IsOpen");
    });
    // The queue stands in the entrance, and must not move up through a shut door.
    Every(kHoldOpenSeconds, kHoldOpenSeconds, [this] {
        if (node->Get<Trigger>()->IsOccupied()) animator->SetTrigger("IsOpen");
    });
}

}  // namespace velliora
