/*
 * Reads which shape a part has and draws it in the part's style. The table of kinds ties each key
 * to a painter function; reading remembers the painter, its numbers and the tuning options, and
 * drawing bundles them with style and brush into a job. Painters turn the job into a lathe, prism,
 * cuboid, tiling or grid, which does the actual drawing. Shapes that lie on the ground reuse the
 * upright painters with a turned brush.
 */
#include "engine/model/Shape.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/Fields.h"
#include "engine/model/FlatShapes.h"
#include "engine/model/Lathe.h"

namespace velliora {

/// One drawing of a shape.
struct Shape::Job : ShapeOptions, ShapeStyle {
    // Refers to the numbers held by the shape, so a job must not outlive the `Draw` call that made
    // it.
    const Numbers& n;
    Brush brush;

    /// A polygon of few sides, stripes and pleats are meant as they are, and gain nothing from detail.
    int Sides(int usual) const {
        constexpr int kFewestRoundSides = 5;
        const int wanted = std::max(sides.value_or(usual), 1);
        // Sides are judged by how many a full circle would have. Over an arc of 180, 3 sides pass,
        // as 1080 is at least 900, and grow with detail; 4 sides round a full turn give 1440
        // against 1800 and stay 4.
        const bool isRound = wanted * 360 >= kFewestRoundSides * arc && !faceted && !secondColor && pleat == 0;
        return isRound ? wanted * detail : wanted;
    }

    Lathe Spun(std::vector<Vec2> profile, int usualSides) const {
        const int count = Sides(usualSides);
        // A full turn of 4 sides or fewer is faceted even when the part does not ask for it, so a
        // 4-sided cylinder reads as a square post.
        return {.profile = std::move(profile),
                .sides = count,
                .arc = arc,
                .pleat = pleat,
                .stretch = stretch,
                .stripe = secondColor,
                .faceted = faceted || count * 360 <= 4 * arc};
    }

    /// Spins a profile that starts at the rim of its underside.
    void DrawStanding(std::vector<Vec2> profile, int usualSides) const {
        // Starting at the axis instead of the rim adds the disc that closes the underside.
        if (closed) profile.insert(profile.begin(), Vec2(0));
        Spun(std::move(profile), usualSides).Draw(brush);
    }

    /// The same job with the xy plane laid on the ground, facing up.
    Job LaidFlat() const {
        // The columns send y to z and z to y, so what was upright in xy lies in xz and its z side
        // points up.
        const Mat4 swapYAndZ(Vec4(1, 0, 0, 0), Vec4(0, 0, 1, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 0, 1));
        return {*this, *this, n, brush.Within(swapYAndZ)};
    }
};

namespace {

using Job = Shape::Job;

constexpr int kMostBallSides = 12;
constexpr int kFewestDotSides = 6;

int BallSides(float radius) {
    return std::min(SidesFor(radius), kMostBallSides);
}

/// Rings from pole to pole.
int BallSteps(const Job& job, float radius) {
    const int sides = job.sides.value_or(BallSides(radius));
    // The default of 12 sides gives 7 steps and 8 sides give 4; below that the minimum of 3 holds,
    // which keeps a low ball from collapsing. Unless faceted, detail multiplies the result.
    return std::max(3, sides / 2 + (sides > 8 ? 1 : 0)) * (job.faceted ? 1 : job.detail);
}

void DrawBox(const Job& job) {
    const Numbers& n = job.n;
    Cuboid{{n[0], n[1], n[2]}, n.Or(3, job.bevel), job.taper, job.split}.Draw(job.brush);
}

void DrawRound(const Job& job) {
    const Vec2 half = Vec2(job.n[0], job.n[2]) / 2.0f;
    const float height = job.n[1], radius = std::min({job.n[3], half.x, half.y});
    // Held to half the height so that the profile keeps rising: at that limit the lower edge ends
    // at 0.4 of the height and the upper one begins at 0.5.
    const float edge = std::min(radius, height / 2);
    Lathe slab = job.Spun({{radius - edge * 0.6f, 0},
                           {radius, edge * 0.8f},
                           {radius, height - edge},
                           {radius - edge * 0.3f, height - edge * 0.3f},
                           {radius - edge, height},
                           {0, height}},
                          8);
    // What remains of each half side beyond the corner radius. A slab of 4 by 2 with radius 0.5
    // has halves of 2 and 1, so it is stretched by 1.5 and 0.5. This replaces any "stretch" of the
    // part.
    slab.stretch = half - radius;
    slab.Draw(job.brush);
}

void DrawCylinder(const Job& job) {
    const float radius = job.n[0], height = job.n[1], top = job.n.Or(2, radius);
    // A bevel wider than the top would carry the profile past the axis, and one taller than the
    // cylinder would start below its foot.
    const float bevel = std::min({job.bevel, top, height});
    job.DrawStanding({{radius, 0}, {top, height - bevel}, {top - bevel, height}, {0, height}},
                     SidesFor(std::max(radius, top)));
}

void DrawCone(const Job& job) {
    job.DrawStanding({{job.n[0], 0}, {0, job.n[1]}}, SidesFor(job.n[0]));
}

void DrawBall(const Job& job) {
    const float radius = job.n[0];
    const Vec3 radii(radius, job.n.Or(1, radius), job.n.Or(2, radius));
    // Must come before the scale below, which divides by the radius.
    if (radius <= 0) return;
    const float widest = std::max(radii.x, radii.z);
    // Spun as a true sphere of the first radius and then scaled to the three radii, while sides
    // and steps follow the wider of the horizontal ones, so a flattened ball keeps enough of them.
    Lathe ball = job.Spun(EllipseProfile(Vec2(0), Vec2(radius), -90, 90, BallSteps(job, widest)), BallSides(widest));
    ball.smooth = true;
    ball.Draw(job.brush.Within(glm::scale(Mat4(1), radii / radius)));
}

void DrawDome(const Job& job) {
    const float radius = job.n[0];
    // A dome covers half the angle of a ball, so it takes half the steps, rounded up: 7 become 4.
    job.DrawStanding(EllipseProfile(Vec2(0), {radius, job.n.Or(1, radius)}, 0, 90, (BallSteps(job, radius) + 1) / 2),
                     SidesFor(radius));
}

void DrawTorus(const Job& job) {
    const float radius = job.n[0], tube = job.n[1];
    // The profile goes right round the tube, from -180 to 180 degrees, and so ends where it began.
    // Thin tubes make do with 4 steps.
    Lathe ring = job.Spun(EllipseProfile({radius, 0}, Vec2(tube), -180, 180, (tube < 0.09f ? 4 : 6) * job.detail),
                          std::max(8, SidesFor(radius + tube)));
    ring.smooth = true;
    ring.Draw(job.brush);
}

void DrawLathe(const Job& job) {
    std::vector<Vec2> profile = job.n.Pairs();
    const float widest = std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x;
    job.Spun(std::move(profile), SidesFor(widest)).Draw(job.brush);
}

/// Draws a lathe of `profileFor(length)` along each stretch of the path.
void DrawAlong(const Job& job, bool smooth, const auto& profileFor) {
    // The first number is the radius; the points of the path follow it.
    const std::vector<Vec3> path = job.n.Triples(1);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float length = glm::distance(path[i - 1], path[i]);
        // A point given twice has no direction, and dividing by its length would spoil the frame.
        if (length == 0) continue;
        const Vec3 along = (path[i] - path[i - 1]) / length;
        // A stretch running nearly along z is crossed with `kRight` instead, since the cross
        // product of almost parallel vectors is too short to normalise well.
        const Vec3 across = glm::normalize(glm::cross(along, std::abs(along.z) < 0.9f ? kForward : kRight));
        // The lathe's y axis runs along the stretch and its origin sits on the stretch's first
        // point, so a profile from 0 to `length` spans it exactly.
        const Mat4 frame(Vec4(across, 0), Vec4(along, 0), Vec4(glm::cross(across, along), 0), Vec4(path[i - 1], 1));
        Lathe tube = job.Spun(profileFor(length), SidesFor(job.n[0]));
        tube.smooth = smooth;
        tube.Draw(job.brush.Within(frame));
    }
}

void DrawRod(const Job& job) {
    const float radius = job.n[0];
    DrawAlong(job, false, [=](float length) {
        return std::vector<Vec2>{{0, 0}, {radius, 0}, {radius, length}, {0, length}};
    });
}

void DrawLimb(const Job& job) {
    const Vec2 radii = Vec2(1, 0.8f) * job.n[0];
    DrawAlong(job, true, [&](float length) {
        // The two caps reach 0.8 of the radius beyond the ends, 0.4 for a radius of 0.5, so that
        // stretches meeting at a bend overlap instead of leaving a gap.
        std::vector<Vec2> profile = EllipseProfile(Vec2(0), radii, -90, 0, job.detail);
        for (const Vec2 point : EllipseProfile({0, length}, radii, 0, 90, job.detail)) profile.push_back(point);
        return profile;
    });
}

void DrawDot(const Job& job) {
    const Vec2 radii(job.n[0], job.n.Or(1, job.n[0]));
    const int sides = job.Sides(std::max(kFewestDotSides, SidesFor(std::max(radii.x, radii.y)) + 2));
    const bool isWhole = job.arc >= 360;
    Prism dot{.outline = {}, .depth = job.depth};
    // An open arc needs one point more than it has sides, and is centred on bearing 0: 90 degrees
    // in 3 sides gives -45, -15, 15 and 45. On a whole circle that extra point would repeat the
    // first.
    for (int i = 0; i < sides + (isWhole ? 0 : 1); ++i) {
        dot.outline.push_back(radii * Bearing(job.arc * i / sides - (isWhole ? 0 : job.arc / 2)));
    }
    // The centre turns an open arc into a wedge. At 180 degrees it would lie on the straight edge
    // already there, so it is left out.
    if (!isWhole && job.arc != 180) dot.outline.emplace_back(0);
    dot.Draw(job.brush);
}

// `bottom` is 0 for a panel, which stands on its lower edge, and minus half the second number for
// a rect, which is thereby centred. Only the flat form without depth uses "split".
void DrawRectangle(const Job& job, float bottom) {
    const float half = job.n[0] / 2, top = bottom + job.n[1];
    if (job.depth > 0)
        return Prism{{{-half, bottom}, {half, bottom}, {half, top}, {-half, top}}, job.depth}.Draw(job.brush);
    const Vec3 corners[] = {{-half, bottom, 0}, {half, bottom, 0}, {half, top, 0}, {-half, top, 0}};
    job.brush.AddGrid(corners, kForward, job.split);
}

void DrawOutline(const Job& job) {
    Prism{job.n.Pairs(), job.depth}.Draw(job.brush);
}

void DrawStar(const Job& job) {
    const int corners = 2 * job.n.Count(0);
    const float radii[] = {job.n[1], job.n.Or(2, job.n[1] / 2)};
    Prism star{.outline = {}, .depth = job.depth};
    // Even corners take the outer radius and odd ones the inner, so 5 points make 10 corners, 36
    // degrees apart.
    for (int i = 0; i < corners; ++i) star.outline.push_back(radii[i % 2] * Bearing(360.0f * i / corners));
    star.Draw(job.brush);
}

void DrawTiles(const Job& job, bool planks) {
    const Numbers& n = job.n;
    const Vec2 tile(n[2], n.Or(3, n[2]));
    if (tile.x <= 0 || tile.y <= 0) return;
    Tiling{{n[0], n[1]}, tile, job.color, job.secondColor.value_or(job.color), job.gap, planks}.Draw(job.brush);
}

struct ShapeKind {
    std::string_view key;
    Shape::Painter painter;
};

constexpr ShapeKind kShapeKinds[] = {
    {"box", DrawBox},
    {"round", DrawRound},
    {"cyl", DrawCylinder},
    {"cone", DrawCone},
    {"ball", DrawBall},
    {"dome", DrawDome},
    {"torus", DrawTorus},
    {"lathe", DrawLathe},
    {"rod", DrawRod},
    {"limb", DrawLimb},
    {"dot", DrawDot},
    {"disc", [](const Job& job) { DrawDot(job.LaidFlat()); }},
    {"panel", [](const Job& job) { DrawRectangle(job, 0); }},
    {"rect", [](const Job& job) { DrawRectangle(job.LaidFlat(), -job.n[1] / 2); }},
    {"shape", DrawOutline},
    {"poly", [](const Job& job) { DrawOutline(job.LaidFlat()); }},
    {"star", DrawStar},
    {"checker", [](const Job& job) { DrawTiles(job, false); }},
    {"planks", [](const Job& job) { DrawTiles(job, true); }},
};

}  // namespace

void Shape::Read(FieldReader& field) {
    for (const ShapeKind& kind : kShapeKinds) {
        Data data;
        field(kind.key, data);
        if (data.IsNull()) continue;
        // The painter is already set here if an earlier key of the table was present too.
        if (painter) data.Fail("a part has only one shape");
        painter = kind.painter;
        // Filled together with the painter, which is why `Draw` may dereference the numbers once
        // it has found a painter.
        numbers.emplace(data);
    }
    if (!painter) return;
    field("sides", options.sides);
    field("arc", options.arc);
    field("bevel", options.bevel);
    field("pleat", options.pleat);
    field("depth", options.depth);
    field("split", options.split);
    field("gap", options.gap);
    field("stretch", options.stretch);
    field("taper", options.taper);
    field("faceted", options.faceted);
    field("closed", options.closed);
}

void Shape::Draw(const Brush& brush, const ShapeStyle& style) const {
    if (painter) painter({options, style, *numbers, brush.Colored(style.color)});
}

}  // namespace velliora
