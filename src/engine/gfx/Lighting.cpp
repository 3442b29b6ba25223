#include "engine/gfx/Lighting.h"

#include "engine/scene/Scripting.h"

namespace velliora {
namespace {

constexpr float kDuskSeconds = 2;

}  // namespace

REGISTER_BEHAVIOUR(Lighting);

void Lighting::Bind(FieldReader& field) {
    field("intensity", intensity);
    field.Optional("lamps", lamps);
    daylight = intensity;
}

void Lighting::OnShown() {
    instance = this;
}

void Lighting::LateStep() {
    // A scene that opens at night does not begin with a dusk.
    const float step = std::exchange(fades, true) ? Time::UnscaledDelta() / kDuskSeconds : 1;
    const float wantedLamplight = lamps ? (lamps->IsShown() ? 1.0f : 0.0f) : 1 - intensity;
    daylight = MoveTowards(daylight, intensity, step);
    lamplight = MoveTowards(lamplight, wantedLamplight, step);
}

}  // namespace velliora
