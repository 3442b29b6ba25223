/*
 * Renders SVG markup through SDL_image and returns it as a tightly packed RGBA bitmap.
 */
#include "engine/ui/paint/Svg.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

namespace velliora {

Bitmap PaintSvg(std::string_view elements, int side) {
    const std::string page =
        fmt::format("<svg width='{0}' height='{0}' viewBox='0 0 100 100'>{1}</svg>", side, elements);
    // The stream reads `page` in place, so `page` is declared first and outlives it. Loading does
    // not close the stream; the deleter does.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(page.data(), static_cast<int>(page.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> drawn(IMG_LoadSVG_RW(source.get()), SDL_FreeSurface);
    if (!drawn) throw std::runtime_error(fmt::format("Cannot draw {}: {}", elements, SDL_GetError()));

    Bitmap bitmap({drawn->w, drawn->h});
    SDL_ConvertPixels(drawn->w, drawn->h, drawn->format->format, drawn->pixels, drawn->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.pixels.data(), drawn->w * static_cast<int>(sizeof(Pixel)));
    // Worked out in int, since the product does not fit a byte: 200 at alpha 128 becomes 25600 /
    // 255 = 100.
    for (Pixel& pixel : bitmap.pixels) pixel = Pixel(glm::ivec3(pixel) * static_cast<int>(pixel.a) / 255, pixel.a);
    return bitmap;
}

}  // namespace velliora
