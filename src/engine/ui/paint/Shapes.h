#pragma once

#include "engine/gfx/Bitmap.h"
#include "engine/ui/Box.h"

namespace velliora {

/// The box's lengths multiplied by `density`, with no corner rounder than a box of `size` pixels allows.
Box InPixels(Box box, float density, glm::ivec2 size);

/// How far the shadow of a box in pixels reaches beyond it.
int ShadowMargin(const Box& box);
/// How far in from the sides, and from the top and bottom, a box in pixels still differs from its middle.
glm::ivec2 CornerReach(const Box& box);

/// A box in pixels, with `ShadowMargin` around it.
Bitmap PaintBox(const Box& box, glm::ivec2 size);

// White squares, to be tinted and stretched.
Bitmap PaintGlow();
Bitmap PaintRays();
Bitmap PaintHole();

}  // namespace velliora
