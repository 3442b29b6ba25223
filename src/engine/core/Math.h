#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed with y up. Things face +z, and a turn of 90 degrees faces them along +x.
namespace velliora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Euler angles in degrees, applied z, then x, then y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
/// The upright rotation that faces `direction`.
Quat LookRotation(Vec3 direction);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

float Clamp01(float value);
/// Blends with `t` clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Eases towards `target` in about `smoothSeconds` without overshooting; `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaSeconds);
/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Direction(Vec3 vector);
/// The vector with its height removed.
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

}  // namespace velliora
