#pragma once

#include <string>
#include <vector>

#include "engine/data/Range.h"
#include "world/rooms/RoomID.h"

namespace velliora {

/// What building one room takes, and how the build panel presents it.
struct BuildDataSetting {
    RoomID buildTarget = RoomID::Lobby;
    int DesLocalizeID = 0;
    std::string buildDes;
    std::string sprBuild;
    int energyRequire = 0;  ///< Taken for good once it is built.
    int cashRequire = 0;
    int starRequire = 0;

    std::string GetDes() const;
    std::string GetBuildName() const;

    void Fields(auto& field) {
        field("buildTarget", buildTarget);
        field("DesLocalizeID", DesLocalizeID);
        field("buildDes", buildDes);
        field("sprBuild", sprBuild);
        field("energyRequire", energyRequire, kAuthoredAmount<int>);
        field("cashRequire", cashRequire, kAuthoredAmount<int>);
        field("starRequire", starRequire, kAuthoredAmount<int>);
    }
};

/// The build requirements of one world's rooms.
struct BuildData {
    std::vector<BuildDataSetting> datas;

    /// Null for a room without an entry; the other two throw for one.
    const BuildDataSetting* GetData(RoomID buildTarget) const;
    /// The remote price where there is one, else the entry's.
    int GetBuildCashPrice(RoomID buildTarget) const;
    int GetBuildEnergy(RoomID buildTarget) const;

    void Fields(auto& field) { field("datas", datas); }
};

}  // namespace velliora
