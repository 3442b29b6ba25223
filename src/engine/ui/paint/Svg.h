#pragma once

#include <string_view>

#include "engine/gfx/Bitmap.h"

namespace velliora {

/// Draws SVG elements that lie on a page of 100 by 100 into a square of `side` pixels, with premultiplied alpha.
Bitmap PaintSvg(std::string_view elements, int side);

}  // namespace velliora
