#include "engine/ui/paint/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/paint/Filters.h"
#include "engine/ui/paint/Shapes.h"

namespace velliora {
namespace {

constexpr int kLargestSprite = 512;     // pixels
constexpr int kGradientRows = 64;       // stand for the middle of a tall box
constexpr float kGlyphShifts = 3;       // places within a pixel at which a glyph can start
constexpr float kOutlineDrop = 0.6f;    // of a glyph's outline
constexpr float kOverhang = 80;         // canvas units that a shadow or a line of text may reach beyond its Rect
constexpr float kLargeBoxShare = 0.2f;  // of the screen

enum class Kind : char { White, Box, Shape, Sprite, Glyph };

/// A convex polygon that lines can be cut off from.
struct Polygon {
    struct Corner {
        Vec2 position, texel;
        Vec4 color;
    };
    static constexpr int kMostCorners = 12;  // four, and one for each cut

    Corner corners[kMostCorners];
    int count;

    void Cut(Vec3 line) {
        const auto side = [line](const Corner& corner) { return glm::dot(line, Vec3(corner.position, 1)); };
        if (std::all_of(corners, corners + count, [&](const Corner& corner) { return side(corner) >= 0; })) return;
        const Polygon whole = *this;
        count = 0;
        for (int i = 0; i < whole.count && count + 2 <= kMostCorners; ++i) {
            const Corner &from = whole.corners[i], &to = whole.corners[(i + 1) % whole.count];
            if (side(from) >= 0) corners[count++] = from;
            if ((side(from) >= 0) == (side(to) >= 0)) continue;
            const float t = side(from) / (side(from) - side(to));
            corners[count++] = {glm::mix(from.position, to.position, t), glm::mix(from.texel, to.texel, t),
                                glm::mix(from.color, to.color, t)};
        }
    }
};

/// Whether texels fall on pixels one for one, once they are lined up with them.
bool IsCrisp(const WidgetSurface& surface) {
    const Affine& transform = surface.toScreen;
    const Vec4 error = glm::abs(Vec4(transform.x, transform.y) / surface.density - Vec4(1, 0, 0, 1));
    return error.x + error.y + error.z + error.w < 0.001f;
}

/// The pixels that a box hides for certain.
Area OpaquePart(const WidgetSurface& surface, const Box& box) {
    const bool isSolid = std::min({surface.alpha, box.top.a, box.bottom.a, box.outlineColor.a, box.lipColor.a}) >= 1;
    if (!isSolid || box.ring > 0 || surface.cuts[0] != Vec3(0) || surface.toScreen.x.y != 0) return {};
    const float corner = std::max({box.radius.x, box.radius.y, box.radius.z, box.radius.w});
    const Area inner = surface.area.Inset(Vec4(box.IsPlain() ? 0 : corner / 2 + 2 / surface.density));
    return inner.IsEmpty() ? Area{} : surface.toScreen.Around(inner).Within(surface.clip);
}

bool Holds(const Area& area, Vec2 point) {
    return point == glm::clamp(point, area.min, area.max);
}

float PixelsIn(const Area& area) {
    return area.IsEmpty() ? 0 : area.Size().x * area.Size().y;
}

/// Where a picture of that many texels goes, centred on the surface's area.
Area Centred(const WidgetSurface& surface, glm::ivec2 texels) {
    const Vec2 size = Vec2(texels) / surface.density;
    Vec2 corner = surface.area.Center() - size / 2.0f;
    // The bias keeps a corner that lies half way between two pixels from flickering between them.
    if (IsCrisp(surface))
        corner += (glm::floor(surface.toScreen(corner) + 0.51f) - surface.toScreen(corner)) / surface.density;
    return {corner, corner + size};
}

/// `min` is the bottom left corner, as on a canvas, although the atlas counts its rows from the top.
Area TexelsOf(const Atlas::Patch& patch) {
    return {Vec2(patch.corner.x, patch.corner.y + patch.size.y), Vec2(patch.corner.x + patch.size.x, patch.corner.y)};
}

/// A widget at a round scale is taken to be at rest, and is painted at just that size. One at any other is in the
/// middle of a tween, and stretches the pictures that it has, unless they would blur.
void Sharpen(WidgetSurface& surface) {
    constexpr float kRoundScale = 0.05f;
    constexpr float kBlurredScale = 1.4f;
    const float scale = std::sqrt(std::abs(surface.toScreen.Determinant())) / surface.density;
    const float round = std::round(scale / kRoundScale) * kRoundScale;
    if (round > 0 && std::abs(scale - round) < 1e-5f) {
        surface.density *= round;
    } else if (scale > kBlurredScale) {
        surface.density *= 2;
    }
}

}  // namespace

void Painter::PaintFrame(Sprites::Photographer photographer, std::function<bool()> isLate) {
    late = std::move(isLate);
    owesSprite = std::exchange(hasSkipped, false);
    photograph = std::move(photographer);
    PaintWidgets();
    // A full atlas starts anew with what this frame shows, and grows only if that alone fills it.
    for (const int side : {kAtlasSide, 2 * kAtlasSide}) {
        if (!atlas.IsFull()) break;
        atlas.Reset(side);
        late = {};  // what has been on screen must not blink
        PaintWidgets();
    }
}

void Painter::PaintWidgets() {
    vertices.clear();
    indices.clear();
    cover = {};
    for (auto& [rect, surface] : Widgets::Collect(true)) {
        const Area reach = surface.toScreen.Around(surface.area.Inset(Vec4(-kOverhang)));
        if (surface.alpha <= 0 || (!surface.area.IsEmpty() && reach.Within(surface.clip).IsEmpty())) continue;
        Sharpen(surface);
        // A text lies on the image of its own node, in whichever order the layout names them.
        const Image* image = rect->node->Get<Image>();
        if (image && image->IsEnabled()) image->Paint(*this, surface);
        for (const auto& behaviour : rect->node->Behaviours()) {
            const auto* widget = dynamic_cast<const Widget*>(behaviour.get());
            if (widget && widget != image && widget->IsEnabled()) widget->Paint(*this, surface);
        }
    }
}

/// However late the frames are, each paints at least one of the sprites that the one before it left out.
bool Painter::MayPaintSprite() {
    const bool may = std::exchange(owesSprite, false) || !late || !late();
    hasSkipped |= !may;
    return may;
}

/// Drops the triangles that a large box is about to hide.
void Painter::Cover(const WidgetSurface& surface, const Box& box) {
    const Area hidden = OpaquePart(surface, box);
    if (PixelsIn(hidden) < kLargeBoxShare * PixelsIn({Vec2(0), Input::ScreenSize()})) return;
    if (PixelsIn(hidden) > PixelsIn(cover)) cover = hidden;

    std::size_t kept = 0;
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const std::array corners{indices[first], indices[first + 1], indices[first + 2]};
        const auto isHidden = [&](std::uint32_t i) { return Holds(hidden, vertices[i].position); };
        if (std::ranges::all_of(corners, isHidden)) continue;
        for (const std::uint32_t corner : corners) indices[kept++] = corner;
    }
    indices.resize(kept);
}

void Painter::DrawBox(const WidgetSurface& surface, const Box& box) {
    Cover(surface, box);
    if (box.IsPlain()) {
        const Vec2 white = TexelsOf(atlas.Find([] { return Bitmap({3, 3}, Pixel(255)); }, Kind::White)).Center();
        return DrawQuad(surface, surface.area, {white, white}, box.top, box.bottom);
    }
    const glm::ivec2 size(glm::max(glm::round(surface.area.Size() * surface.density), 1.0f));
    Box painted = InPixels(box, surface.density, size);
    // A box of one colour is painted white and tinted, so that its colour can change freely.
    const bool tinted = box.IsBare() && box.top == box.bottom;
    const Color tint = tinted ? box.top : Color{};
    if (tinted) painted.top = painted.bottom = Color{};

    // Only the ends are painted in full: a narrow middle is stretched, so boxes of any length share one picture.
    const glm::ivec2 ends = CornerReach(painted);
    const glm::ivec2 least = 2 * ends + glm::ivec2(2, box.gloss > 0 ? size.y : kGradientRows);
    const glm::ivec2 paintedSize = glm::min(size, least);
    const Atlas::Patch patch =
        atlas.Find([&] { return PaintBox(painted, paintedSize); }, Kind::Box, painted, paintedSize);

    const int margin = ShadowMargin(painted);
    const Area area = Centred(surface, size + 2 * margin);
    const Area texels = TexelsOf(patch);
    const Vec2 end = Vec2(ends + margin) * Vec2(glm::lessThan(paintedSize, size));
    const Vec2 places[] = {area.min, area.min + end / surface.density, area.max - end / surface.density, area.max};
    const Vec2 sources[] = {texels.min, texels.min + end * Vec2(1, -1), texels.max - end * Vec2(1, -1), texels.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* lines) {
                return Area{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            DrawQuad(surface, cell(places), cell(sources), tint, tint);
        }
    }
}

void Painter::DrawShape(const WidgetSurface& surface, ImageShape shape, Color color) {
    const auto paint = shape == ImageShape::Glow ? PaintGlow : shape == ImageShape::Rays ? PaintRays : PaintHole;
    // Half a texel in, the edge of a hole is as solid as the boxes that meet it.
    const Area texels = TexelsOf(atlas.Find(paint, Kind::Shape, shape)).Inset({0.5f, -0.5f, 0.5f, -0.5f});
    DrawQuad(surface, surface.area, texels, color, color);
}

void Painter::DrawSprite(const WidgetSurface& surface, const SpriteLook& sprite) {
    const float length = std::min(surface.area.Size().x, surface.area.Size().y);
    const int side = static_cast<int>(std::lround(length * surface.density));
    if (side < 1) return;
    const int paintedSide = std::min(side, kLargestSprite);
    const float density = surface.density * static_cast<float>(paintedSide) / static_cast<float>(side);
    const auto paint = [&] {
        Bitmap picture =
            Sprites::Paint(sprite.name, paintedSide, density, sprite.outline, sprite.outlineColor, photograph);
        return sprite.silhouette ? Silhouette(std::move(picture)) : picture;
    };
    const auto draw = [&](const auto&... key) {
        if (!atlas.Known(key...) && !MayPaintSprite()) return;
        DrawQuad(surface, Centred(surface, glm::ivec2(side)), TexelsOf(atlas.Find(paint, key...)), sprite.tint,
                 sprite.tint);
    };
    const std::string_view colours = Sprites::ShowsModel(sprite.name) ? std::string_view(palette) : "";
    draw(Kind::Sprite, sprite.name, colours, paintedSide, sprite.silhouette, sprite.outline.value_or(-1),
         sprite.outlineColor);
}

void Painter::DrawGlyph(const WidgetSurface& surface, Glyph glyph, Vec2 pen, Color color) {
    float shift = 0;
    if (IsCrisp(surface)) {
        const Vec2 exact = surface.toScreen(pen);
        const Vec2 pixel = glm::floor(exact + Vec2(0.5f / kGlyphShifts, 0.51f));
        shift = std::max(std::round((exact.x - pixel.x) * kGlyphShifts), 0.0f) / kGlyphShifts;
        pen += (pixel - exact) / surface.density;
    }
    glyph.size *= surface.density;
    glyph.outline *= surface.density;
    const auto paint = [&]() -> Atlas::Picture {
        GlyphBitmap drawn = Fonts::Get().Rasterize(glyph.typeface, glyph.index, glyph.size, shift);
        if (glyph.outline <= 0) return {std::move(drawn.bitmap), drawn.corner};
        const float drop = glyph.outline * kOutlineDrop;
        const int margin = static_cast<int>(std::ceil(glyph.outline + drop));
        return {Grown(Padded(drawn.bitmap, margin), glyph.outline, drop, Color{}),
                drawn.corner + glm::ivec2(-margin, margin)};
    };
    const Atlas::Patch patch = atlas.Find(paint, Kind::Glyph, glyph, shift);
    const Vec2 corner = pen + Vec2(patch.offset.x, patch.offset.y - patch.size.y) / surface.density;
    DrawQuad(surface, {corner, corner + Vec2(patch.size) / surface.density}, TexelsOf(patch), color, color);
}

void Painter::DrawQuad(const WidgetSurface& surface, const Area& area, const Area& texels, Color top, Color bottom) {
    if (area.IsEmpty() || (top.a <= 0 && bottom.a <= 0)) return;
    Polygon polygon;
    polygon.count = 0;
    for (const Vec2 at : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // Not `area.At`, whose rounding would open cracks between the slices of a box.
        const Vec2 position = glm::mix(area.min, area.max, glm::bvec2(at));
        polygon.corners[polygon.count++] = {position, texels.At(at),
                                            Premultiplied(at.y > 0 ? top : bottom) * surface.alpha};
    }
    for (const Vec3 cut : surface.cuts) polygon.Cut(cut);
    for (int i = 0; i < polygon.count; ++i) polygon.corners[i].position = surface.toScreen(polygon.corners[i].position);
    const Area& clip = surface.clip;
    for (const Vec3 edge :
         {Vec3(1, 0, -clip.min.x), Vec3(0, 1, -clip.min.y), Vec3(-1, 0, clip.max.x), Vec3(0, -1, clip.max.y)}) {
        polygon.Cut(edge);
    }

    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (int i = 0; i < polygon.count; ++i) {
        const Polygon::Corner& corner = polygon.corners[i];
        vertices.push_back({corner.position, corner.texel, ToPixel(corner.color), surface.grey ? 1.0f : 0.0f});
        if (i >= 2) indices.insert(indices.end(), {first, first + i - 1, first + i});
    }
}

}  // namespace velliora
