#pragma once

#include "engine/core/Math.h"

namespace velliora {

/// An upright rectangle, y up.
struct Area {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Area Within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// The least rectangle around both; an empty one adds nothing.
    Area Joined(const Area& other) const {
        if (other.IsEmpty()) return *this;
        return IsEmpty() ? other : Area{glm::min(min, other.min), glm::max(max, other.max)};
    }
    Area Moved(Vec2 by) const { return {min + by, max + by}; }
    Area Grown(float by) const { return {min - by, max + by}; }
    bool Overlaps(const Area& other) const { return !Within(other).IsEmpty(); }
    bool Holds(const Area& inner) const {
        return glm::all(glm::greaterThanEqual(inner.min, min)) && glm::all(glm::lessThanEqual(inner.max, max));
    }
    /// `edges` is left, top, right, bottom.
    Area Inset(Vec4 edges) const { return {min + Vec2(edges[0], edges[3]), max - Vec2(edges[2], edges[1])}; }

    bool operator==(const Area&) const = default;
};

/// A flat transform: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    static Affine Scaling(Vec2 scale, Vec2 origin) { return {{scale.x, 0}, {0, scale.y}, origin}; }

    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
    Affine operator*(const Affine& first) const {
        return {Direction(first.x), Direction(first.y), (*this)(first.origin)};
    }
    float Determinant() const { return x.x * y.y - y.x * x.y; }

    /// Of a transform that is scaled to nothing, it sends every point to infinity.
    Affine Inverse() const {
        Affine inverse{Vec2(y.y, -x.y) / Determinant(), Vec2(-y.x, x.x) / Determinant()};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    /// The upright rectangle around the transformed one.
    Area Around(const Area& area) const {
        const Vec2 half = (glm::abs(x * area.Size().x) + glm::abs(y * area.Size().y)) / 2.0f;
        return {(*this)(area.Center()) - half, (*this)(area.Center()) + half};
    }
    /// Whether the transformed `area` shares any of `other`, which is upright where it goes: neither is wholly on one
    /// side of an edge of the other.
    bool Overlaps(const Area& area, const Area& other) const {
        return !other.Within(Around(area)).IsEmpty() && !area.Within(Inverse().Around(other)).IsEmpty();
    }
};

}  // namespace velliora
