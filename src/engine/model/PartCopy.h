#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace velliora {

class FieldReader;

/// Where one copy of a part goes within its parent.
struct PartCopy {
    Mat4 matrix{1};
    int number = 0;         ///< Picks its colour from a list; a mirror image shares its original's.
    bool mirrored = false;  ///< Across x, so that left and right change places.
};

/// Reads the keys that place and copy a part: "at", "turn", "ring", "mirror" and the like.
std::vector<PartCopy> ReadCopies(FieldReader& field);

}  // namespace velliora
