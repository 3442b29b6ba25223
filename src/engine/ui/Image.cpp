/*
 * Paints a named box, a sprite or a plain shape, whole or filled up to `amount`. `Bind` and
 * `SetSprite` settle what to show, `Affect` marks a box as solid, and `Paint` picks the whole, a
 * sector or a bar. The partial fills shorten the area or add cuts to a copy of the surface, and
 * end in `PaintWhole`.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/WidgetFields.h"
#include "engine/ui/paint/Painter.h"

namespace velliora {
namespace {

/// Keeps the side of the line through `point` that `normal` points to.
Vec3 Cut(Vec2 point, Vec2 normal) {
    // A point p is kept where dot(normal, p) + z is not negative. Through (10, 0) with normal (1,
    // 0) this is (1, 0, -10): x = 12 gives 2 and stays.
    return {normal, -glm::dot(normal, point)};
}

/// Carries a backdrop on from the sides of the canvas to those of a wide window.
void Bleed(WidgetSurface& surface) {
    const Area shown = surface.toScreen.Around(surface.area);
    // One unit of slack, so rounding does not stop a backdrop from counting as full height.
    const Vec2 half = Canvas::Size() / 2.0f - 1.0f;
    const Vec3 low = Canvas::FromScreen(shown.min), high = Canvas::FromScreen(shown.max);
    if (low.y > -half.y || high.y < half.y || high.x < -half.x || low.x > half.x) return;
    const Area window = surface.toScreen.Inverse().Around(surface.clip);
    // Each side is carried on only if it reaches that side of the canvas, and `min` keeps it from
    // moving inwards.
    if (low.x < -half.x) surface.area.min.x = std::min(surface.area.min.x, window.min.x);
    if (high.x > half.x) surface.area.max.x = std::max(surface.area.max.x, window.max.x);
}

}  // namespace

REGISTER_WIDGET(Image);

void Image::Bind(FieldReader& field) {
    std::optional<std::string> name;
    field("sprite", name);
    // Comes before the fields, which then override single values of the named box.
    if (name) SetSprite(*name);
    box.Fields(field);
    if (field.Source().Has("radius")) ownRadius = box.radius;
    if (field.Source().Has("outline")) spriteOutline = box.outline;
    ReadChoice(field, "shape", shape);
    ReadChoice(field, "fill", fill);
    ReadChoice(field, "look", look);
    field("amount", amount);
    field("alpha", alpha);
}

void Image::SetSprite(std::string name) {
    if (name == sprite && !name.empty()) return;
    const Box* named = Sprites::FindBox(name);
    // Going to or from a named box replaces the whole look. Between two sprites the colours stay.
    if (named || Sprites::FindBox(sprite)) box = named ? *named : Box{};
    if (ownRadius) box.radius = *ownRadius;
    showsBox = named != nullptr;
    sprite = std::move(name);
}

void Image::SetColors(Color top, Color bottom) {
    box.top = top;
    box.bottom = bottom;
}

void Image::SetAmount(float value) {
    // Written so that NaN fails the comparison and becomes 0.
    amount = value > 0 ? std::min(value, 1.0f) : 0;
}

void Image::Affect(WidgetSurface& surface) const {
    if (!showsBox || shape != ImageShape::Box || surface.inWorld) return;
    surface.solid = true;
    // Only a plain face can be stretched unnoticed; round corners or an outline would move out of
    // sight.
    if (box.IsPlain()) Bleed(surface);
}

void Image::Paint(Painter& painter, const WidgetSurface& surface) const {
    WidgetSurface own = surface;
    own.alpha *= Clamp01(alpha);
    own.grey |= look == ImageLook::Grey;
    if (own.alpha <= 0 || amount <= 0 || own.area.IsEmpty()) return;
    if (amount >= 1) return PaintWhole(painter, own);
    fill == ImageFill::Radial ? PaintSector(painter, own) : PaintBar(painter, own);
}

void Image::PaintWhole(Painter& painter, const WidgetSurface& surface) const {
    if (shape != ImageShape::Box) return painter.DrawShape(surface, shape, box.top);
    if (showsBox) return painter.DrawBox(surface, box);
    if (sprite.empty()) return;
    painter.DrawSprite(surface, {sprite, box.top, look == ImageLook::Silhouette, spriteOutline, box.outlineColor});
}

void Image::PaintSector(Painter& painter, WidgetSurface surface) const {
    const Vec2 centre = surface.area.Center();
    const bool pastHalf = amount > 0.5f;
    // Two cuts keep a wedge of at most half a turn, so beyond that the right half is painted
    // first. At 0.75 the second normal is (0, -1), which adds the lower left quarter, clockwise
    // from the top.
    if (pastHalf) {
        surface.cuts = {Cut(centre, {1, 0})};
        PaintWhole(painter, surface);
    }
    const float angle = 2 * kPi * amount;
    surface.cuts = {Cut(centre, {pastHalf ? -1 : 1, 0}), Cut(centre, {-std::cos(angle), std::sin(angle)})};
    PaintWhole(painter, surface);
}

void Image::PaintBar(Painter& painter, WidgetSurface surface) const {
    const int axis = fill == ImageFill::Right || fill == ImageFill::Left ? 0 : 1;
    const bool forwards = fill == ImageFill::Right || fill == ImageFill::Up;
    Area& area = surface.area;
    // A box of 200 by 20 at 0.5 is drawn 100 long without a cut; at 0.05 it is drawn 20 long and
    // cut at 10. A sprite keeps its full length and is cut, so it is not squeezed.
    const float length = area.Size()[axis] * amount;
    const float start = (forwards ? area.min : area.max)[axis];
    const float sign = forwards ? 1 : -1;

    // A box gets shorter, and so keeps its round end, until it is as short as it is thick. From there it is cut.
    const float drawn = showsBox ? std::max(length, std::min(area.Size().x, area.Size().y)) : area.Size()[axis];
    (forwards ? area.max : area.min)[axis] = start + sign * drawn;
    Vec2 normal(0);
    // Points back to the start of the bar, the side that stays.
    normal[axis] = -sign;
    if (length < drawn) surface.cuts = {Cut(Vec2(start + sign * length), normal)};
    PaintWhole(painter, surface);
}

}  // namespace velliora
