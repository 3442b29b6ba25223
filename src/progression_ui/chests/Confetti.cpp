/*
 * Throws the node's children outwards in a burst each time it is shown. Each piece's pose is
 * worked out from its index and the elapsed time alone, so nothing is stored per piece and a new
 * showing just sets the clock back to 0.
 */
#include "progression_ui/chests/Confetti.h"

#include <cmath>

#include "engine/scene/Scripting.h"

namespace velliora {

namespace {

// Steps that never repeat scatter the pieces evenly, and leave the game's chance alone.
constexpr float kGoldenAngle = 2.39996f;
constexpr float kSpeedStep = 0.41421f;
constexpr float kSlowestShare = 0.35f;
// Flight is fast at first and then levels off: by the end 1 - e^-6, about 99.8% of the way, is
// covered.
constexpr float kDrag = 6;
constexpr float kLiftShare = 0.3f;
constexpr float kFallShare = 0.8f;
constexpr float kTumbleDegrees = 720;

}  // namespace

REGISTER_BEHAVIOUR(Confetti);

void Confetti::Bind(FieldReader& field) {
    field("reach", reach);
    field("seconds", seconds);
}

void Confetti::OnShown() {
    elapsed = 0;
    Pose();
}

void Confetti::Step() {
    // Elapsed time may overshoot `seconds`; Pose clamps it, and that last call hides the pieces.
    if (elapsed >= seconds) return;
    elapsed += Time::Delta();
    Pose();
}

void Confetti::Pose() const {
    const float t = Clamp01(elapsed / seconds);
    const float flown = reach * (1 - std::exp(-kDrag * t));
    for (int i = 0; i < node->ChildCount(); ++i) {
        const float angle = static_cast<float>(i) * kGoldenAngle;
        // Spreads speeds from 0.35 to 1. Piece 0 gets 0.35, piece 1 gets 0.35 + 0.65 * 0.41421,
        // about 0.62.
        const float speed = Lerp(kSlowestShare, 1.0f, glm::fract(static_cast<float>(i) * kSpeedStep));
        const Vec3 heading{std::cos(angle), std::sin(angle) + kLiftShare, 0};
        Node& piece = *node->Child(i);
        piece.SetActive(t < 1);
        // The fall grows with the square of time and is the same for each piece: with a reach of
        // 600 it comes to 480 units at the end.
        piece.SetPosition(heading * speed * flown - kUp * (kFallShare * reach * t * t));
        piece.SetEuler({0, 0, glm::degrees(angle) + kTumbleDegrees * heading.x * t});
        piece.SetScale(1 - t * t * t);
    }
}

}  // namespace velliora
