/*
 * Reads the stage spot from the template; FamousSinger reaches it through instance.
 */
#include "agents/famous/SingerStageManager.h"

#include "engine/scene/Template.h"

namespace velliora {

REGISTER_BEHAVIOUR(SingerStageManager);

void SingerStageManager::Bind(FieldReader& field) {
    field("defaultSingerPos", defaultSingerPos);
}

}  // namespace velliora
