#pragma once

#include <cfloat>
#include <climits>

#include "engine/data/Range.h"
#include "foundation/profile/WorldID.h"

// What play can produce for the kinds of number that the stored records keep.
namespace velliora {

/// Gems, tickets, chests, guests served: nothing counted can be owed, and adding stops at the largest.
inline constexpr Range<int> kCounts{0, INT_MAX};
/// Cash and tips that a record keeps, which grow as far as a float goes; what an asset pays is `kAuthoredAmount`.
inline constexpr Range<float> kStoredAmounts{0, FLT_MAX};
/// Seconds left of something that runs, when its length is the catalogue's.
inline constexpr Range<int> kSecondsLeft{0, INT_MAX};
/// A world that an entry belongs to.
inline constexpr Range<int> kWorldIDs{kChristmasWorld, kLastWorld};

/// The group of a room or of its staff. Every layout keeps its rooms in group 0; a restaurant of several halls would
/// number them from there.
inline constexpr Range<int> kRoomGroups{0, 0};

/// A timer that counts down to 0 from at most `most`.
constexpr Range<float> SecondsUpTo(float most) {
    return {0, most};
}

}  // namespace velliora
