/*
 * Converts between Euler angles, directions and rotations, and moves numbers, vectors and
 * rotations towards a target by a bounded or damped step. Nothing is stored here: the velocity of
 * a damped move stays with the caller.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace velliora {
namespace {

constexpr float kTiny = 1e-5f;

template <class T>
T Damp(T current, T target, T& velocity, float smoothSeconds, float deltaSeconds) {
    // A critically damped spring.
    const float frequency = 2 / std::max(smoothSeconds, kTiny);
    const float decay = std::exp(-frequency * deltaSeconds);
    const T offset = current - target;
    // This is the exact solution for the whole step, so long frames stay stable. With 0.5 smooth
    // seconds the frequency is 4; from offset 1 at rest, 0.25 seconds give push 1, decay 0.37 and
    // a new offset of about 0.74.
    const T push = (velocity + frequency * offset) * deltaSeconds;
    const T nextOffset = (offset + push) * decay;
    velocity = (velocity - frequency * push) * decay;
    // A negative dot product means the step crossed the target, so the move ends there, at rest.
    if (glm::dot(offset, nextOffset) >= 0) return target + nextOffset;
    velocity = T(0);
    return target;
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Rounding can carry the value past 1, where `asin` gives NaN.
    const float pitch = std::asin(std::clamp(-axes[2].y, -1.0f, 1.0f));
    const bool looksStraightUpOrDown = std::abs(axes[2].y) > 1 - kTiny;
    // Yaw and roll turn about the same axis here, so roll is reported as 0 and yaw takes the whole
    // turn.
    if (looksStraightUpOrDown) return glm::degrees(Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat LookRotation(Vec3 direction) {
    const float pitch = std::atan2(-direction.y, glm::length(Flat(direction)));
    return glm::angleAxis(std::atan2(direction.x, direction.z), kUp) * glm::angleAxis(pitch, kRight);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // `q` and `-q` are the same rotation, so the sign of the dot product is dropped.
    const float degrees = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
    return degrees <= maxDegrees ? to : glm::normalize(glm::slerp(from, to, maxDegrees / degrees));
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds) {
    return Damp(current, target, velocity, smoothSeconds, deltaSeconds);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaSeconds) {
    return Damp(current, target, velocity, smoothSeconds, deltaSeconds);
}

Vec3 Direction(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : Vec3(0);
}

}  // namespace velliora
