#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

class dtNavMesh;

namespace velliora {

using NavOutline = std::vector<Vec3>;
using BakedNavMesh = std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)>;

/// Bakes a flat mesh at height 0; null when nothing is walkable. Each stretch of connected ground gets a flag bit of
/// its own, and scraps too small to walk on get none.
BakedNavMesh BakeNavMesh(const std::vector<NavOutline>& floors, const std::vector<NavOutline>& obstacles,
                         float clearance);

}  // namespace velliora
