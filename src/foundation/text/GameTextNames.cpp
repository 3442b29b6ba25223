// The display names of rooms and of the items in them.
#include <algorithm>
#include <typeindex>
#include <utility>

#include "engine/core/Format.h"
#include "foundation/text/GameText.h"
#include "world/rooms/ModelTypes.h"
#include "world/rooms/RoomID.h"

namespace velliora {
namespace {

// These names get a number added by Numbered.
constexpr int kSmallTableText = 89;
constexpr int kBigTableText = 90;
// Used twice: as it stands for Restroom, through kRoomTexts, and with a number for Restroom2.
constexpr int kRestroomText = 95;
constexpr int kVIPRoomText = 98;

// Rooms whose name is shown without a number. A room that is neither here nor in one of the series
// handled by RoomIDToString has an empty name.
constexpr std::pair<RoomID, int> kRoomTexts[] = {
    {RoomID::Manager, 91},
    {RoomID::Lobby, 92},
    {RoomID::Kitchen, 93},
    {RoomID::Clean, 94},
    {RoomID::Restroom, kRestroomText},
    {RoomID::Bar, 96},
    {RoomID::CoffeeRoom, 97},
    {RoomID::Power, 393},
    {RoomID::ConveyorRoom, 429},
};

/// A value of any of the item-type enumerations.
struct Item {
    // Used by ItemName, which has only the type and the number left, not the enumerator itself.
    Item(std::type_index enumeration, int value) : enumeration(enumeration), value(value) {}
    // Deliberately not explicit, so that the rows of kItemTexts can list bare enumerators of
    // different enumerations in one vector.
    template <class T>
    Item(T type) : Item(typeid(T), static_cast<int>(type)) {}
    // Compares both members. The number alone would not do, since enumerators of different
    // enumerations can have the same one.
    bool operator==(const Item&) const = default;

    // A type_index and not a type_info, which can be neither copied nor stored in a vector.
    std::type_index enumeration;
    int value;
};

struct ItemText {
    int textID;
    std::vector<Item> items;
};

using enum BarModelType;
using enum BigTableModelType;
using enum CleanModelType;
using enum CoffeeModelType;
using enum KitchenModelType;
using enum LobbyModelType;
using enum ManagerModelType;
using enum PowerModelType;
using enum RestroomModelType;
using enum SmallTableModelType;
using enum VIPRoomModelType;

// Items of different rooms share a row when they share a name, so Lobby_Desk, Manager_Desk and
// Bar_Desk all read text 358. ConveyorModelType is spelled out because its enumerators have no
// room prefix and no using brings them in. A new item needs an entry here, or its name is empty.
const ItemText kItemTexts[] = {
    {346,
     {SmallTable_Table, BigTable_Table, VIPRoom_Table, Manager_Table, Bar_GuestTable, Coffee_GuestTable1,
      Coffee_GuestTable2, Clean_Table, ConveyorModelType::Table}},
    {347, {SmallTable_Chair, BigTable_Chair, VIPRoom_Chair, Bar_BarChair, ConveyorModelType::Chair}},
    {348, {SmallTable_Plate, BigTable_Plate}},
    {349, {SmallTable_Food, BigTable_Food, VIPRoom_Food, Kitchen_Food}},
    {350, {SmallTable_Drink, BigTable_Drink}},
    {351,
     {SmallTable_Decor, BigTable_Decor, VIPRoom_Decor, VIPRoom_Decor2, Manager_Decor, Bar_Decor, Coffee_Decor,
      Kitchen_Decor, Clean_Decor, Lobby_Decor}},
    {352, {VIPRoom_Television, Manager_Television}},
    {353, {VIPRoom_Camera}},
    {354, {VIPRoom_Lamp}},
    {355, {VIPRoom_Clock, Manager_Clock}},
    {357, {Bar_BarShelf}},
    {358, {Lobby_Desk, Manager_Desk, Bar_Desk}},
    {359, {Bar_MachineDJ}},
    {360, {Clean_Vacuum}},
    {361, {Clean_Trolley}},
    {362, {Clean_Broom}},
    {363, {Clean_ProductClean}},
    {364, {Kitchen_Fridge, Manager_Fridge, Coffee_Fridge, ConveyorModelType::Fridge}},
    {365, {Kitchen_Cupboards, ConveyorModelType::Cupboards}},
    {366, {Kitchen_ChoppingStation, ConveyorModelType::ChoppingStation}},
    {367, {Kitchen_Stove_Oven, ConveyorModelType::Stove_Oven}},
    {368, {Kitchen_Sink, ConveyorModelType::Sink, Restroom_SinkMale, Restroom_SinkFemale}},
    {369, {Lobby_Computer}},
    {370, {Lobby_Phone}},
    {371, {Lobby_Printer}},
    {372, {SmallTable_Carpet, BigTable_Carpet, Lobby_Carpet}},
    {373, {Manager_Bookshelf}},
    {374, {Power_BigGenerator}},
    {375, {Power_MediumGenerator}},
    {376, {Power_SmallGenerator}},
    {377, {Restroom_StallFemale}},
    {378, {Restroom_StallMale}},
    {379, {Restroom_HandsDryer}},
    {380, {Coffee_DrinkMachine}},
    {381, {Coffee_IceCreamMachine}},
    {382, {Coffee_CoffeeMachine}},
    {383, {Coffee_BakeryGlass}},
    {384, {Coffee_Grinder}},
    {385, {Coffee_Blender}},
    {386, {Coffee_Case}},
    {387, {Coffee_CoffeeBar}},
    {457, {SmallTable_CeilingFan, BigTable_CeilingFan}},
};

// The index counts from 0 and the player's number from 1, so index 0 with text 89 gives that text
// followed by " 1".
std::string Numbered(int textID, int index) {
    return GameText::GetTextByID(textID) + " " + ToText(index + 1);
}

}  // namespace

std::string GameText::RoomIDToString(RoomID roomID) {
    if (IsSmallTable(roomID)) return Numbered(kSmallTableText, IndexInSeries(kSmallTableIDs, roomID));
    if (IsBigTable(roomID)) return Numbered(kBigTableText, IndexInSeries(kBigTableIDs, roomID));
    if (IsVIPRoom(roomID)) return Numbered(kVIPRoomText, IndexInSeries(kVIPRoomIDs, roomID));
    // Restroom2 is not in kRoomTexts, so without this line it would have no name. The first
    // Restroom passes on to the table and stays unnumbered.
    if (roomID == RoomID::Restroom2) return Numbered(kRestroomText, IndexInSeries(kRestroomIDs, roomID));
    for (const auto& [room, textID] : kRoomTexts) {
        if (room == roomID) return GetTextByID(textID);
    }
    return {};
}

std::string GameText::ItemName(const std::type_info& enumeration, int value) {
    // Rebuilds the same pair that the table holds. For Bar_Desk that is BarModelType with the
    // enumerator's number, which is found in the row of text 358.
    const Item item(enumeration, value);
    for (const ItemText& row : kItemTexts) {
        // Rows are searched from the top, so an item listed twice would take the text of the upper
        // row.
        if (std::ranges::find(row.items, item) != row.items.end()) return GetTextByID(row.textID);
    }
    return {};
}

}  // namespace velliora
