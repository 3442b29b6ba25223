#pragma once

#include <optional>
#include <vector>

#include "engine/model/Brush.h"

namespace velliora {

/// A profile spun about the y axis: the one solid behind cylinders, cones, balls, rings and rounded slabs.
struct Lathe {
    std::vector<Vec2> profile;  ///< (radius, y), running up the outside.
    int sides = 8;
    float arc = 360;             ///< Degrees, centred on +z.
    float pleat = 0;             ///< How far every second point of the first ring is drawn in.
    Vec2 stretch{0};             ///< Pulls the four quarters apart along x and z, into a round-cornered box.
    std::optional<Vec3> stripe;  ///< The colour of every second side.
    bool faceted = false;
    bool smooth = false;  ///< Shades even sharp bends of the profile as one surface.

    void Draw(const Brush& brush) const;
};

/// The unit vector that many degrees from (0, 1) towards (1, 0).
Vec2 Bearing(float degrees);

/// Enough sides for a round shape of that radius to look round at playing distance.
int SidesFor(float radius);

/// Part of an ellipse as a profile; -90 degrees is its bottom, 0 its outermost point and 90 its top.
std::vector<Vec2> EllipseProfile(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees, int steps);

}  // namespace velliora
