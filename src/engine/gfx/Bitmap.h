#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/gtc/type_precision.hpp>
#include <memory>
#include <vector>

struct SDL_Surface;

namespace velliora {

using Pixel = glm::u8vec4;

/// RGBA pixels in memory, top row first.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Pixel fill = Pixel(0))
        : size(size), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

    /// Lays a picture with premultiplied alpha over this one, with its top left corner at `corner`.
    void Blend(const Bitmap& picture, glm::ivec2 corner);

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    glm::ivec2 size{0};
    std::vector<Pixel> pixels;
};

/// Lends a bitmap's pixels to SDL, to be read.
std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> SurfaceOf(const Bitmap& bitmap);

}  // namespace velliora
