#pragma once

#include <string>
#include <vector>

#include "engine/data/Range.h"

namespace velliora {

/// How a world is presented, and the stars that open it.
struct WorldBaseData {
    int NameLocalizeID = 0;
    std::string restaurantName;
    int index = 0;
    int DesLocalizeID = 0;
    std::string restaurantDescription;
    std::string restaurantIcon;
    int selectedWorld = 1;
    int starNeededToUnlock = 0;

    std::string GetName() const;
    std::string GetDes() const;

    void Fields(auto& field) {
        field("NameLocalizeID", NameLocalizeID);
        field("restaurantName", restaurantName);
        field("index", index);
        field("DesLocalizeID", DesLocalizeID);
        field("restaurantDescription", restaurantDescription);
        field("restaurantIcon", restaurantIcon);
        field("selectedWorld", selectedWorld);
        field("starNeededToUnlock", starNeededToUnlock, kAuthoredAmount<int>);
    }
};

/// The worlds, in the order in which they are listed.
struct WorldDataAsset {
    std::vector<WorldBaseData> worldBaseDatas;

    const WorldBaseData* GetDataByLevel(int level) const;

    void Fields(auto& field) { field("worldBaseDatas", worldBaseDatas); }
};

}  // namespace velliora
