#pragma once

#include <optional>
#include <string>

#include "engine/core/Enum.h"
#include "engine/ui/Box.h"
#include "engine/ui/Widget.h"

namespace velliora {

NAMED_ENUM(ImageShape, Box, Glow, Rays, Hole);
NAMED_ENUM(ImageFill, Right, Left, Up, Down, Radial);
NAMED_ENUM(ImageLook, Normal, Grey, Silhouette);

/// Shows a rounded box or a sprite, whole or in part.
class Image : public Widget {
public:
    const std::string& Sprite() const { return sprite; }
    /// Any name that `Sprites` knows; "" shows nothing.
    void SetSprite(std::string name);

    /// A box's face, or a sprite's tint.
    Color GetColor() const { return box.top; }
    void SetColor(Color color) { SetColors(color, color); }
    void SetColors(Color top, Color bottom);
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    /// How much of it shows, from 0 to 1.
    float Amount() const { return amount; }
    void SetAmount(float value);

    Box box;
    ImageLook look = ImageLook::Normal;

    void Bind(FieldReader& field) override;
    void Affect(WidgetSurface& surface) const override;
    void Paint(Painter& painter, const WidgetSurface& surface) const override;

private:
    void PaintWhole(Painter& painter, const WidgetSurface& surface) const;
    void PaintSector(Painter& painter, WidgetSurface surface) const;
    void PaintBar(Painter& painter, WidgetSurface surface) const;

    std::string sprite;
    bool showsBox = true;
    std::optional<Vec4> ownRadius;
    std::optional<float> spriteOutline;
    ImageShape shape = ImageShape::Box;
    ImageFill fill = ImageFill::Right;
    float amount = 1;
    float alpha = 1;
};

}  // namespace velliora
