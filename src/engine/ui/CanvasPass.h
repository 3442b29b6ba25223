#pragma once

#include <map>
#include <optional>

#include "engine/gfx/Overlay.h"
#include "engine/gfx/gl/Shader.h"
#include "engine/gfx/gl/Texture.h"
#include "engine/model/Models.h"
#include "engine/ui/paint/Painter.h"

namespace velliora {

/// Draws every canvas over the world.
class CanvasPass : public Overlay {
public:
    CanvasPass();

    void Prepare(glm::ivec2 screenSize, Icons& icons) override;
    void Draw(gl::DrawCount& count) override;

private:
    Bitmap Photograph(const ModelKey& key, int side, Icons& icons);

    Painter painter;
    gl::Shader shader;
    gl::Geometry geometry;
    std::optional<gl::Texture> texture;
    Vec2 screen{1};
    /// Recent pictures of models, which a zoom or a second widget asks for again at another size.
    std::map<ModelKey, Bitmap> photographs;
    std::string palette;  ///< That of the models in the pictures.
};

}  // namespace velliora
