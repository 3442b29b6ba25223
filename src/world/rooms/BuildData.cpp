/*
 * Answers what a room takes to build. Entries are found by room in one world's table, and energy
 * comes from there alone. The cash price may instead come from a list held by GameManager, picked
 * by the player's selected world and matched to rooms by position.
 */
#include "world/rooms/BuildData.h"

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>

#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "foundation/text/GameText.h"
#include "world/director/GameManager.h"

namespace velliora {

namespace {

using enum RoomID;

// Which room each place of a remote price list is for.
constexpr RoomID kWorld1Priced[] = {BigTable1, BigTable2, BigTable3, BigTable4, Bar, CoffeeRoom};
constexpr RoomID kWorld2Priced[] = {BigTable1, BigTable2, BigTable3, BigTable4, BigTable5, BigTable6, Bar, CoffeeRoom};
// Position is the only link: the third price in _RoomVIPCostServer belongs to VIPRoom3, so
// reordering this list would move prices to other rooms.
constexpr RoomID kWorld2VipPriced[] = {VIPRoom, VIPRoom2, VIPRoom3, VIPRoom4, VIPRoom5, VIPRoom6, VIPRoom7, VIPRoom8};

// The shorter list sets the limit: four prices for six rooms leave the last two without one. A
// price of zero or less counts as absent too.
std::optional<int> PriceIn(const std::vector<int>& prices, std::span<const RoomID> rooms, RoomID room) {
    for (std::size_t i = 0; i < std::min(rooms.size(), prices.size()); ++i) {
        if (rooms[i] == room && prices[i] > 0) return prices[i];
    }
    return std::nullopt;
}

std::optional<int> RemotePrice(RoomID room) {
    const GameManager& game = *GameManager::instance;
    switch (ProfileManager::PlayerData().GetSelectedWorld()) {
        case 1: return PriceIn(game._RoomCostServer, kWorld1Priced, room);
        case 2:
            return IsVIPRoom(room) ? PriceIn(game._RoomVIPCostServer, kWorld2VipPriced, room)
                                   : PriceIn(game._RoomCostServer, kWorld2Priced, room);
        default: return std::nullopt;
    }
}

const BuildDataSetting& Required(const BuildData& data, RoomID room) {
    const BuildDataSetting* entry = data.GetData(room);
    if (!entry) throw std::runtime_error("No build data for " + EnumName(room));
    return *entry;
}

}  // namespace

std::string BuildDataSetting::GetDes() const {
    return GameText::GetTextByID(DesLocalizeID);
}

std::string BuildDataSetting::GetBuildName() const {
    return GameText::RoomIDToString(buildTarget);
}

const BuildDataSetting* BuildData::GetData(RoomID buildTarget) const {
    const auto found = std::ranges::find(datas, buildTarget, &BuildDataSetting::buildTarget);
    return found == datas.end() ? nullptr : &*found;
}

int BuildData::GetBuildCashPrice(RoomID buildTarget) const {
    // The argument of value_or is worked out first, so a room without an entry throws even when it
    // has a remote price.
    return RemotePrice(buildTarget).value_or(Required(*this, buildTarget).cashRequire);
}

int BuildData::GetBuildEnergy(RoomID buildTarget) const {
    return Required(*this, buildTarget).energyRequire;
}

}  // namespace velliora
