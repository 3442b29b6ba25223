#pragma once

#include <map>
#include <optional>

#include "engine/gfx/gl/Geometry.h"
#include "engine/gfx/gl/Shader.h"
#include "engine/gfx/gl/Texture.h"
#include "engine/model/Models.h"
#include "engine/ui/paint/Painter.h"

namespace velliora {

class Icons;

/// Draws every canvas over the world.
class CanvasPass {
public:
    CanvasPass();

    /// Collects the geometry. It may ask for icons, which changes the bound framebuffer.
    /// Unless it must be `complete`, new sprites are spread over as many frames as it takes to keep each one short.
    /// A change of palette paints anew only the sprites that show models.
    void Prepare(glm::ivec2 screenSize, Icons& icons, bool complete);
    /// Whether the last `Prepare` left no sprite for later.
    bool IsWhole() const { return painter.IsWhole(); }
    /// Whether that part of the screen, in pixels, lies under something opaque.
    bool Hides(const Area& area) const;
    /// Needs the frame bound and `gl::Mode::Overlay` set.
    void Draw(gl::DrawCount& count);

private:
    Bitmap Photograph(const ModelKey& key, int side, Icons& icons);

    Painter painter;
    gl::Shader shader;
    gl::Geometry geometry;
    std::optional<gl::Texture> texture;
    Vec2 screen{1};
    /// Recent pictures of models, which a zoom or a second widget asks for again at another size.
    std::map<ModelKey, Bitmap> photographs;
};

}  // namespace velliora
