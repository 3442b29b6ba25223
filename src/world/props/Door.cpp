#include "world/props/Door.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scripting.h"

namespace velliora {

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
}

}  // namespace velliora
