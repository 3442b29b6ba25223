#pragma once

#include <array>

#include "engine/core/Enum.h"

namespace velliora {

// The numbers are stored in saves, and are not grouped by kind.
NAMED_ENUM(RoomID, Lobby, Table1, Table2, Table3, BigTable1, BigTable2, BigTable3, BigTable4, Kitchen, Clean, Restroom,
           Bar, Power, Manager, CoffeeRoom, Parking, BigTable5, BigTable6, VIPRoom, VIPRoom2, VIPRoom3, VIPRoom4,
           VIPRoom5, VIPRoom6, VIPRoom7, VIPRoom8, VIPRoom9, VIPRoom10, BigTable7, BigTable8, BigTable9, BigTable10,
           BigTable11, BigTable12, BigTable13, BigTable14, Restroom2, ConveyorRoom);

/// The rooms that come in series, each in build order.
inline constexpr std::array kSmallTableIDs = {RoomID::Table1, RoomID::Table2, RoomID::Table3};
inline constexpr std::array kBigTableIDs = {
    RoomID::BigTable1,  RoomID::BigTable2,  RoomID::BigTable3,  RoomID::BigTable4, RoomID::BigTable5,
    RoomID::BigTable6,  RoomID::BigTable7,  RoomID::BigTable8,  RoomID::BigTable9, RoomID::BigTable10,
    RoomID::BigTable11, RoomID::BigTable12, RoomID::BigTable13, RoomID::BigTable14};
inline constexpr std::array kVIPRoomIDs = {RoomID::VIPRoom,  RoomID::VIPRoom2, RoomID::VIPRoom3, RoomID::VIPRoom4,
                                           RoomID::VIPRoom5, RoomID::VIPRoom6, RoomID::VIPRoom7, RoomID::VIPRoom8,
                                           RoomID::VIPRoom9, RoomID::VIPRoom10};
inline constexpr std::array kRestroomIDs = {RoomID::Restroom, RoomID::Restroom2};

/// The room's place in one of the series above, from 0; -1 when it is of another kind.
template <std::size_t N>
constexpr int IndexInSeries(const std::array<RoomID, N>& series, RoomID id) {
    for (std::size_t i = 0; i < N; ++i) {
        if (series[i] == id) return static_cast<int>(i);
    }
    return -1;
}

constexpr bool IsSmallTable(RoomID id) {
    return IndexInSeries(kSmallTableIDs, id) >= 0;
}
constexpr bool IsBigTable(RoomID id) {
    return IndexInSeries(kBigTableIDs, id) >= 0;
}
constexpr bool IsVIPRoom(RoomID id) {
    return IndexInSeries(kVIPRoomIDs, id) >= 0;
}
constexpr bool IsRestroom(RoomID id) {
    return IndexInSeries(kRestroomIDs, id) >= 0;
}

/// The rooms that every world starts with.
constexpr bool IsAlwaysOpen(RoomID room) {
    return room == RoomID::Lobby || room == RoomID::Manager || room == RoomID::Kitchen;
}

}  // namespace velliora
