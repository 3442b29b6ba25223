/*
 * Checks names against the loaded sprites and models, turning a miss into an empty string that
 * callers can test.
 */
#include "foundation/art/Art.h"

#include "engine/data/Assets.h"
#include "engine/data/Library.h"
#include "engine/ui/Sprites.h"

namespace velliora {

std::string FindSprite(std::string_view name) {
    return std::string(Sprites::Has(name) ? name : "");
}

std::string FindModel(std::string_view name) {
    return std::string(Assets::Models().Has(name) ? name : "");
}

}  // namespace velliora
