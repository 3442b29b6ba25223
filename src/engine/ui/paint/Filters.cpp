/*
 * Resamples, pads, grows and recolours bitmaps whose colours are already multiplied by alpha.
 * Reads outside a picture count as clear, which lets its edges fade in `Stamp` and keeps border
 * pixels from passing as interior in `Grown`. Blending is done in floats from 0 to 1 and goes back
 * to bytes through `ToPixel`.
 */
#include "engine/ui/paint/Filters.h"

#include <algorithm>
#include <cmath>

namespace velliora {
namespace {

Pixel PixelOrClear(const Bitmap& picture, int x, int y) {
    return x >= 0 && y >= 0 && x < picture.size.x && y < picture.size.y ? picture.At(x, y) : Pixel(0);
}

/// The average around a point, weighted by a tent that reaches `reach` pixels to each side.
Vec4 Sample(const Bitmap& picture, Vec2 point, float reach) {
    // Takes the pixels whose centres lie within reach: around 2.0 with a reach of 1 these are 1
    // and 2, each weighing 0.5. A reach of at least 1, as `Stamp` gives, keeps the total above
    // zero.
    const glm::ivec2 first(glm::ceil(point - 0.5f - reach));
    const glm::ivec2 last(glm::floor(point - 0.5f + reach));
    Vec4 sum(0);
    float total = 0;
    for (int y = first.y; y <= last.y; ++y) {
        const float rowWeight = reach - std::abs(static_cast<float>(y) + 0.5f - point.y);
        for (int x = first.x; x <= last.x; ++x) {
            const float weight = rowWeight * (reach - std::abs(static_cast<float>(x) + 0.5f - point.x));
            const Pixel pixel = PixelOrClear(picture, x, y);
            if (pixel.a != 0) sum += Vec4(pixel) * weight;
            total += weight;
        }
    }
    return sum / (255 * total);
}

bool IsInterior(const Bitmap& picture, int x, int y) {
    return (PixelOrClear(picture, x - 1, y).a & PixelOrClear(picture, x + 1, y).a & PixelOrClear(picture, x, y - 1).a &
            PixelOrClear(picture, x, y + 1).a) == 255;
}

}  // namespace

Pixel ToPixel(Vec4 premultiplied) {
    // Adding 0.5 rounds to the nearest: 0.5 becomes 127.5 + 0.5 = 128.
    return Pixel(glm::clamp(premultiplied, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Vec4 Premultiplied(Color color) {
    return Vec4(color.r, color.g, color.b, 1) * color.a;
}

void Stamp(Bitmap& page, const Bitmap& picture, Vec2 centre, float side, float degrees) {
    constexpr float kSharpness = 0.8f;  // of the tent's reach when shrinking
    // Picture pixels for each page pixel: a picture of 200 fitted into 50 has a step of 4, and the
    // tent reaches 3.2.
    const float step = static_cast<float>(std::max(picture.size.x, picture.size.y)) / side;
    const Vec2 right = step * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    const Vec2 down(-right.y, right.x);
    const Vec2 size(picture.size);
    for (int y = 0; y < page.size.y; ++y) {
        for (int x = 0; x < page.size.x; ++x) {
            // Goes from the page back into the picture, so a turned or enlarged picture leaves no
            // gaps.
            const Vec2 offset = Vec2(x, y) + 0.5f - centre;
            const Vec2 point = size / 2.0f + offset.x * right + offset.y * down;
            if (point.x < -step || point.y < -step || point.x > size.x + step || point.y > size.y + step) continue;
            const Vec4 color = Sample(picture, point, std::max(step * kSharpness, 1.0f));
            if (color.a > 0) page.At(x, y) = ToPixel(color + Vec4(page.At(x, y)) * ((1 - color.a) / 255));
        }
    }
}

Bitmap Padded(const Bitmap& picture, int margin) {
    Bitmap padded(picture.size + 2 * margin);
    for (int y = 0; y < picture.size.y && picture.size.x > 0; ++y) {
        std::copy_n(&picture.At(0, y), picture.size.x, &padded.At(margin, margin + y));
    }
    return padded;
}

// A pixel's alpha tells how far the true edge lies beyond its centre, which keeps the grown edge as smooth as the
// first.
Bitmap Grown(const Bitmap& picture, float radius, float drop, Color color) {
    constexpr int kFaint = 24;  // alphas below this are haze, not shape
    const int reach = static_cast<int>(std::ceil(radius + drop));
    const int span = 2 * reach + 1;
    std::vector<float> brush;
    for (int dy = -reach; dy <= reach; ++dy) {
        // Zero from the pixel down to `drop`, so distances are measured from a vertical line
        // rather than a point: with a drop of 2, a dy of 3 lies 1 below.
        const float below = static_cast<float>(dy) - std::clamp(static_cast<float>(dy), 0.0f, drop);
        for (int dx = -reach; dx <= reach; ++dx) brush.push_back(radius - glm::length(Vec2(dx, below)));
    }

    const glm::ivec2 size = picture.size;
    std::vector<float> cover(picture.pixels.size(), 0);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (picture.At(x, y).a < kFaint) continue;
            if (IsInterior(picture, x, y)) {
                // The edge pixels do the growing, so an inner one fills only itself and skips the
                // brush. Lowering a value above 1 does no harm, as all are capped at 1 later.
                cover[y * size.x + x] = 1;
                continue;
            }
            const float alpha = static_cast<float>(picture.At(x, y).a) / 255;
            for (int row = std::max(y - reach, 0); row <= std::min(y + reach, size.y - 1); ++row) {
                for (int column = std::max(x - reach, 0); column <= std::min(x + reach, size.x - 1); ++column) {
                    float& covered = cover[row * size.x + column];
                    // An opaque pixel with a radius of 2.5 gives 1 + 2.5 - 3 = 0.5 at a distance
                    // of 3, a soft edge.
                    covered = std::max(covered, alpha + brush[(row - y + reach) * span + column - x + reach]);
                }
            }
        }
    }

    // The size stays the same, so growth beyond the border is lost unless the caller has padded
    // the picture.
    Bitmap grown(size);
    const Vec4 paint = Premultiplied(color);
    std::ranges::transform(cover, grown.pixels.begin(),
                           [&](float part) { return part > 0 ? ToPixel(paint * std::min(part, 1.0f)) : Pixel(0); });
    return grown;
}

Bitmap Silhouette(Bitmap picture) {
    // White multiplied by alpha is alpha in every channel.
    for (Pixel& pixel : picture.pixels) pixel = Pixel(pixel.a);
    return picture;
}

}  // namespace velliora
