#pragma once

#include <vector>

#include "agents/staff/StaffID.h"
#include "engine/core/Object.h"
#include "foundation/profile/Ranges.h"

namespace velliora {

class Node;

/// How many workers of one kind a group has hired.
struct StaffConfig {
    StaffID staffID = StaffID::Chef;
    int GroupID = 0;
    std::vector<Ref<Node>> staffPositions;  ///< The posts, in hiring order. They belong to the scene.
    int totalStaffCurrent = 0;

    void Fields(auto& field) {
        // The posts mean nothing in a save: their key is kept, with a 0 for each post.
        std::vector<int> posts(staffPositions.size(), 0);
        field("staffID", staffID);
        field("GroupID", GroupID, kRoomGroups);
        field("staffPositions", posts);
        field("totalStaffCurrent", totalStaffCurrent, kCounts);
    }
};

}  // namespace velliora
