#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/gfx/Bitmap.h"

namespace velliora {

/// Packs everything that widgets show (boxes, glyphs, sprites) into one texture, painting each thing once.
class Atlas {
public:
    /// A picture, and the offset that its painter wants back with it.
    struct Picture {
        Bitmap bitmap;
        glm::ivec2 offset{0};
    };
    /// Where a picture lies, in texels.
    struct Patch {
        glm::ivec2 corner{0}, size{0}, offset{0};
    };
    struct Upload {
        glm::ivec2 corner;
        Bitmap bitmap;
    };

    explicit Atlas(int side) : side(side) {}

    /// The patch that the parts of the key name. `paint` runs only the first time.
    Patch Find(auto paint, const auto&... keyParts) {
        const Patch* known = Known(keyParts...);
        return known ? *known : Add(Picture{paint()});
    }
    /// Null if it has not been painted yet.
    const Patch* Known(const auto&... keyParts) {
        key.clear();
        (AddToKey(keyParts), ...);
        const auto known = patches.find(key);
        return known != patches.end() ? &known->second : nullptr;
    }

    /// Whether something found no room, and got an empty patch.
    bool IsFull() const { return full; }
    /// Forgets every picture.
    void Reset(int newSide) { *this = Atlas(newSide); }
    int Side() const { return side; }

    /// What the texture has not been given yet.
    std::vector<Upload> TakeUploads() { return std::exchange(uploads, {}); }

private:
    struct Shelf {
        int top, height, used;
    };

    template <class Part>
    void AddToKey(const Part& part) {
        if constexpr (std::is_convertible_v<Part, std::string_view>) {
            key.append(part).push_back('\0');
        } else {
            static_assert(std::is_trivially_copyable_v<Part>);
            key.append(reinterpret_cast<const char*>(&part), sizeof part);
        }
    }
    Patch Add(const Picture& picture);
    Shelf* ShelfFor(glm::ivec2 size);

    int side;
    bool full = false;
    std::string key;
    std::unordered_map<std::string, Patch> patches;
    std::vector<Shelf> shelves;
    std::vector<Upload> uploads;
};

}  // namespace velliora
