/*
 * Registers the behaviour and hands its node to Scenes::Keep on creation.
 */
#include "foundation/objects/Manager.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace velliora {

REGISTER_BEHAVIOUR(Manager);

void Manager::OnCreate() {
    Scenes::Keep(node);
}

}  // namespace velliora
