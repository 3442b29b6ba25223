/*
 * Packs pictures left to right on shelves stacked from the top of the texture, and queues each for
 * upload.
 */
#include "engine/ui/paint/Atlas.h"

#include "engine/ui/paint/Filters.h"

namespace velliora {

Atlas::Patch Atlas::Add(const Picture& picture) {
    // A clear border keeps neighbours out of filtered samples.
    Bitmap bordered = Padded(picture.bitmap, 1);
    Shelf* shelf = ShelfFor(bordered.size);
    if (!shelf) {
        full = true;
        return {};
    }
    const glm::ivec2 corner(shelf->used, shelf->top);
    shelf->used += bordered.size.x;
    uploads.push_back({corner, std::move(bordered)});
    // `key` is still what `Known` built, so painting must not look anything up in between.
    return patches[key] = {corner + 1, picture.bitmap.size, picture.offset};
}

Atlas::Shelf* Atlas::ShelfFor(glm::ivec2 size) {
    // Rounds up so that similar heights share a shelf: 20 becomes 24, and 70 becomes 96.
    const int step = size.y <= 64 ? 8 : 32;
    const int height = (size.y + step - 1) / step * step;
    for (Shelf& shelf : shelves) {
        if (shelf.height == height && shelf.used + size.x <= side) return &shelf;
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + height > side || size.x > side) return nullptr;
    return &shelves.emplace_back(Shelf{top, height, 0});
}

}  // namespace velliora
