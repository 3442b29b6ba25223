#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

/// A box around a node: `{"size": [w, h, d]}`. It stands on the node unless `"centre"` says otherwise.
class Volume : public Behaviour {
public:
    void Bind(FieldReader& field) override;

    /// How far along the ray it is entered.
    std::optional<float> Intersect(const Ray& ray) const;
    /// 0 inside it.
    float DistanceTo(Vec3 point) const;
    Vec3 WorldCentre() const;

    Vec3 size{1};
    Vec3 centre{0, 0.5f, 0};
};

/// What rays and overlap queries find, while it is shown and enabled. Its node's tag says what it is.
class Collider : public Volume {
public:
    void OnShown() override;
    void OnHidden() override;
};

/// Notices the colliders with one of its `"tags"` whose middle comes inside. Rays pass through it.
class Trigger : public Volume {
public:
    bool IsOccupied() const { return !visitors.empty(); }

    void Bind(FieldReader& field) override;
    void OnShown() override;
    void OnHidden() override;

    std::vector<std::string> tags;
    Signal<Collider&> entered;

private:
    friend class Physics;

    std::vector<Ref<Collider>> visitors;
};

}  // namespace velliora
