/*
 * Draws one model by itself through the mover pass, turned and framed by its own wishes or else by
 * the defaults, and reads the pixels back.
 */
#include "engine/gfx/Icons.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/gfx/bake/Lamplight.h"
#include "engine/gfx/passes/MoverPass.h"
#include "engine/model/Models.h"

namespace velliora {
namespace {

constexpr float kCameraTurn = 45;  // as in the worlds, so that the sun falls alike
constexpr float kPitch = 32;
constexpr float kTurn = -28;
constexpr float kBreathingRoom = 1.02f;
constexpr float kLift = 0.9f;  // out of the shade that the floor gives

}  // namespace

Bitmap Icons::Picture(ModelKey key, int side) {
    key.detail = 2;
    Prop prop{.model = Models::Load(key)};
    // Refers into the model, which the prop keeps alive.
    const IconView& wish = prop.model->icon;
    prop.matrix = glm::translate(Mat4(1), kUp * kLift) *
                  glm::mat4_cast(FromEuler({0, kCameraTurn + 180 + wish.turn.value_or(kTurn), 0}));

    Frame frame;
    frame.view.rotation = FromEuler({wish.pitch.value_or(kPitch), kCameraTurn, 0});
    frame.view.Fit(prop.model->mesh, prop.matrix);
    // The margin applies only to the fitted size, so 2 becomes 2.04; a radius that the model asks
    // for is taken as it is.
    frame.view.size = wish.radius.value_or(frame.view.size * kBreathingRoom);
    // The centre is given in the model's own space, so it has to be turned and lifted along with
    // it.
    if (wish.centre) frame.view.position = prop.matrix * Vec4(*wish.centre, 1);

    Target& target = targets[side];
    target.Begin(glm::ivec2(side), true).Clear(Vec4(0));
    gl::DrawCount count;
    movers.Draw(frame, std::array{&std::as_const(prop)}, Lamplight(), count);
    return target.Resolve().Read();
}

}  // namespace velliora
