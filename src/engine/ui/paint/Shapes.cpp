/*
 * Paints the interface's boxes and a few white effects pixel by pixel, into bitmaps with
 * premultiplied alpha. Edges come from signed distances: Distance measures how far a point lies
 * from a rounded outline, Coverage turns that into a soft edge, and BoxColorAt uses both to layer
 * face, sheen, lip, outline, ring and shadow. PaintBox expects lengths that InPixels has already
 * scaled. ShadowMargin and CornerReach repeat the reach of what BoxColorAt draws, so they have to
 * change along with it.
 */
#include "engine/ui/paint/Shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Area.h"
#include "engine/ui/paint/Filters.h"

namespace velliora {
namespace {

const Vec4 kShadowColor = Vec4(0x24 / 255.0f, 0x1A / 255.0f, 0x3C / 255.0f, 1) * 0.35f;
constexpr float kGlossHeight = 0.36f;  // of the face
constexpr float kGlossMargin = 0.07f;  // of the face's height

/// Negative inside. `radius` runs clockwise from the top left corner.
float Distance(Vec2 point, const Area& area, Vec4 radius) {
    const Vec2 offset = point - area.Center();
    const Vec2 half = area.Size() / 2.0f;
    const int corner = offset.y > 0 ? (offset.x < 0 ? 0 : 1) : (offset.x < 0 ? 3 : 2);
    // An inset can push a radius below zero, and a small area cannot hold a large one.
    const float round = std::max(std::min({radius[corner], half.x, half.y}), 0.0f);
    // On an area of 100 by 40 with radius 10, the centre gives (-40, -10) and so a distance of
    // -20; the very corner gives (10, 10) and so about 4.1.
    const Vec2 beyond = glm::abs(offset) - half + round;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - round;
}

// Antialiasing one pixel wide: 1 from half a pixel inside, 0.5 on the edge, 0 from half a pixel
// outside.
float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

Vec4 BoxColorAt(Vec2 point, const Box& box, const Area& whole) {
    const float distance = Distance(point, whole, box.radius);
    const Area face = whole.Inset(Vec4(box.outline) + Vec4(0, 0, 0, box.lip));
    const float height = std::clamp((point.y - face.min.y) / std::max(face.Size().y, 1.0f), 0.0f, 1.0f);
    Vec4 color = glm::mix(Premultiplied(box.bottom), Premultiplied(box.top), height);

    if (box.gloss > 0) {
        const float margin = face.Size().y * kGlossMargin;
        Area sheen = face.Inset(Vec4(1.6f, 1, 1.6f, 0) * margin);
        sheen.min.y = sheen.max.y - face.Size().y * kGlossHeight;
        // The larger of two distances describes the overlap of both shapes, so the sheen also
        // keeps its margin from the outline around the corners.
        const float inside = std::max(Distance(point, sheen, box.radius), distance + box.outline + margin);
        color = glm::mix(color, Vec4(1), box.gloss * Coverage(inside));
    }
    if (box.lip > 0) {
        color = glm::mix(Premultiplied(box.lipColor), color, Coverage(Distance(point, face, box.radius - box.outline)));
    }
    if (box.outline > 0) color = glm::mix(Premultiplied(box.outlineColor), color, Coverage(distance + box.outline));
    // Clears what lies deeper than the ring's width, which leaves a hollow frame.
    if (box.ring > 0) color *= 1 - Coverage(distance + box.ring);

    Vec4 behind(0);
    // Further in, the box's own coverage is full and would hide the shadow anyway.
    if (box.shadow > 0 && distance > -1) {
        // y grows upwards, so sampling higher up moves the shadow down.
        const float shadowDistance = Distance(point + Vec2(0, box.shadow), whole, box.radius);
        behind = kShadowColor * (1 - glm::smoothstep(-box.shadow, box.shadow, shadowDistance));
    }
    return glm::mix(behind, color, Coverage(distance));
}

/// `alphaAt` is given points from -1 to 1.
Bitmap PaintWhite(int side, auto alphaAt) {
    Bitmap bitmap(glm::ivec2{side});
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            bitmap.At(x, y) = ToPixel(Vec4(alphaAt((Vec2(x, y) + 0.5f) * (2.0f / static_cast<float>(side)) - 1.0f)));
        }
    }
    return bitmap;
}

float Falloff(Vec2 point) {
    return std::max(1 - glm::dot(point, point), 0.0f);
}

}  // namespace

Box InPixels(Box box, float density, glm::ivec2 size) {
    box.radius = glm::min(box.radius * density, static_cast<float>(std::min(size.x, size.y)) / 2);
    for (float* length : {&box.outline, &box.lip, &box.shadow, &box.ring}) *length *= density;
    return box;
}

int ShadowMargin(const Box& box) {
    // The shadow is shifted by its length and blurred by as much again: 3.5 needs 7 pixels.
    return static_cast<int>(std::ceil(2 * box.shadow));
}

glm::ivec2 CornerReach(const Box& box) {
    const float round = std::max({box.radius[0], box.radius[1], box.radius[2], box.radius[3], box.outline, box.ring});
    const float sheenInset = box.gloss > 0 ? box.outline + round : 0;
    return glm::ivec2(Vec2(round + box.shadow + sheenInset, round + 2 * box.shadow + box.lip)) + 2;
}

Bitmap PaintBox(const Box& box, glm::ivec2 size) {
    const int margin = ShadowMargin(box);
    Bitmap bitmap(size + 2 * margin);
    const Area whole{Vec2(margin), Vec2(size + margin)};
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            bitmap.At(x, y) = ToPixel(BoxColorAt(Vec2(x, bitmap.size.y - 1 - y) + 0.5f, box, whole));
        }
    }
    return bitmap;
}

Bitmap PaintGlow() {
    return PaintWhite(128, [](Vec2 point) { return Falloff(point) * Falloff(point); });
}

Bitmap PaintRays() {
    constexpr int kSide = 256;
    constexpr float kRays = 12;
    return PaintWhite(kSide, [](Vec2 point) {
        // Near a ray's edge this is about the arc length to it in pixels, so that the edge is
        // equally soft at any radius.
        const float pixelsFromEdge =
            std::sin(std::atan2(point.y, point.x) * kRays) * glm::length(point) * kSide / 2 / kRays;
        return Falloff(point) * std::clamp(0.5f + pixelsFromEdge / 3, 0.0f, 1.0f);
    });
}

Bitmap PaintHole() {
    return PaintWhite(192, [](Vec2 point) { return glm::smoothstep(0.86f, 0.98f, glm::length(point)); });
}

}  // namespace velliora
