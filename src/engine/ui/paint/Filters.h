#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/gfx/Bitmap.h"

// Operations on bitmaps with premultiplied alpha.
namespace velliora {

/// Channels from 0 to 1.
Pixel ToPixel(Vec4 premultiplied);
Vec4 Premultiplied(Color color);

/// Lays `picture` over `page`, fitted into a square of `side` pixels around `centre` and turned anticlockwise.
void Stamp(Bitmap& page, const Bitmap& picture, Vec2 centre, float side, float degrees = 0);

/// The picture with `margin` clear pixels on every side.
Bitmap Padded(const Bitmap& picture, int margin);

/// The picture's shape in one colour, grown by `radius` pixels all round and by `drop` more downwards.
Bitmap Grown(const Bitmap& picture, float radius, float drop, Color color);

/// The picture's shape in white.
Bitmap Silhouette(Bitmap picture);

}  // namespace velliora
