#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/WidgetSurface.h"
#include "engine/ui/paint/Atlas.h"

namespace velliora {

/// Turns the shown widgets into one list of triangles over one atlas. All that is costly to work out for a pixel is
/// painted into the atlas once, and clipping is done here, so the whole interface is a single draw with a plain shader.
class Painter {
public:
    struct Vertex {
        Vec2 position;  ///< Pixels.
        Vec2 texel;
        Pixel color;  ///< Premultiplied.
        float grey;
    };
    struct SpriteLook {
        std::string_view name;
        Color tint;
        bool silhouette = false;
        std::optional<float> outline{};
        Color outlineColor = kInk;
    };
    struct Glyph {
        Typeface typeface;
        unsigned index;
        float size;
        float outline;  ///< Above 0, it is the glyph's outline that is drawn.
    };

    /// Fills `vertices` and `indices` with what the screen shows now.
    /// Once `isLate` says so, sprites that are not in the atlas yet are left for the next frames.
    void PaintFrame(Sprites::Photographer photographer, std::function<bool()> isLate = {});
    /// Whether the last frame left no sprite out.
    bool IsWhole() const { return !hasSkipped; }

    // Each fills the surface's area.
    void DrawBox(const WidgetSurface& surface, const Box& box);
    void DrawShape(const WidgetSurface& surface, ImageShape shape, Color color);
    void DrawSprite(const WidgetSurface& surface, const SpriteLook& sprite);

    void DrawGlyph(const WidgetSurface& surface, Glyph glyph, Vec2 pen, Color color);

    Atlas atlas{kAtlasSide};
    /// That of the models in the pictures. Sprites that show a model are painted anew for each one.
    std::string palette;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Area cover;  ///< The largest opaque part of the screen, in pixels, if there is a large one.

private:
    static constexpr int kAtlasSide = 2048;

    void PaintWidgets();
    bool MayPaintSprite();
    void Cover(const WidgetSurface& surface, const Box& box);
    void DrawQuad(const WidgetSurface& surface, const Area& area, const Area& texels, Color top, Color bottom);

    Sprites::Photographer photograph;
    std::function<bool()> late;
    bool hasSkipped = false;
    bool owesSprite = false;
};

}  // namespace velliora
