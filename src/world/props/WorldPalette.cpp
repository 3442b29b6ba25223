/*
 * Puts one named palette into use while the behaviour lives, and hands the same name to the
 * rehearsal when the scene is dressed.
 */
#include "world/props/WorldPalette.h"

#include "engine/model/Models.h"
#include "engine/rehearsal/Rehearsal.h"
#include "engine/scene/Scripting.h"

namespace velliora {

REGISTER_BEHAVIOUR(WorldPalette);

void WorldPalette::Bind(FieldReader& field) {
    field("name", name);
}

void WorldPalette::Dress() {
    Rehearsal::Get().palette = name;
}

void WorldPalette::OnCreate() {
    Models::UsePalette(name);
}

void WorldPalette::OnDestroy() {
    Models::UsePalette("");
}

}  // namespace velliora
