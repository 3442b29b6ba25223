/*
 * Lays pixel arrays over one another on the processor, and writes them as PNG through an SDL
 * surface that borrows the same memory.
 */
#include "engine/gfx/Bitmap.h"

#include <SDL_image.h>

#include <stdexcept>

namespace velliora {

void Bitmap::Blend(const Bitmap& picture, glm::ivec2 corner) {
    const glm::ivec2 from = glm::max(corner, 0);
    const glm::ivec2 to = glm::min(corner + picture.size, size);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const glm::ivec4 over(picture.At(x - corner.x, y - corner.y));
            // Only the pixel beneath is scaled: under an alpha of 128, a 200 counts for 200 * 127
            // / 255 = 99. The cap keeps a larger sum from wrapping round in its byte.
            At(x, y) = Pixel(glm::min(over + glm::ivec4(At(x, y)) * (255 - over.a) / 255, 255));
        }
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const auto surface = SurfaceOf(*this);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
    }
}

std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> SurfaceOf(const Bitmap& bitmap) {
    // The surface does not own the pixels, so it must be gone before the bitmap dies or its vector
    // reallocates.
    return {
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.size.x, bitmap.size.y, 32,
                                           bitmap.size.x * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface};
}

}  // namespace velliora
