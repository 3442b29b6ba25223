/*
 * Finds the rooms in a world's scene, answers which of them are open, and brings them to their
 * starting state. FindRooms must run before the rooms are queried or loaded, since it fills the
 * references that the other methods use. LoadRoom then loads, locks or hides rooms according to
 * what is unlocked, and helps out with cash while the first table is not built. UnlockRoom later
 * opens a single room and offers the table after it. Small tables followed by big ones form one
 * chain, whose order comes from GetTables.
 */
#include "world/director/RoomDirectory.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "event/ChristmasEventManager.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "foundation/profile/RoomSave.h"
#include "services/remote/Keys.h"
#include "services/remote/TovelFirebaseManager.h"
#include "world/props/DropRoomEffect.h"

namespace velliora {

namespace {

// Without this a player who spent everything before the first table could never earn again.
constexpr float kCashUntilFirstTable = 1000;

template <class Room>
Room* TheOne(Node& world, const char* kind) {
    // A missing room stops the load here, so the code that follows uses these references without a
    // null test.
    Room* room = world.GetInChildren<Room>();
    if (!room) throw std::runtime_error(std::string("The world has no ") + kind);
    return room;
}

/// The rooms of one kind, which must hold the first ids of their series.
template <class Room>
std::vector<Ref<Room>> Series(Node& world, const auto& ids) {
    const std::vector<Room*> found = world.GetAllInChildren<Room>();
    std::vector<Ref<Room>> series;
    while (series.size() < found.size()) {
        // Orders the rooms by id, not by their place in the scene, so an index into the series
        // stands for a fixed id. Three rooms must hold the first three ids; if two share one, a
        // later id is not found and this throws. More rooms than ids make at() throw.
        const RoomID wanted = ids.at(series.size());
        const auto room = std::ranges::find(found, wanted, &Room::GetRoomID);
        if (room == found.end()) throw std::runtime_error("The world skips " + EnumName(wanted));
        series.push_back(*room);
    }
    return series;
}

void Append(std::vector<IRoomController*>& rooms, const auto& more) {
    for (const auto& room : more) rooms.push_back(room.Get());
}

bool IsUnlockedAt(const auto& series, int index) {
    // An index outside the series counts as locked, so callers may ask about tables that this
    // world lacks.
    return index >= 0 && index < std::ssize(series) && series[index]->IsUnlocked();
}

/// The prices up to the first piece that is no whole number.
std::vector<int> RemotePrices(const char* key) {
    std::vector<int> prices;
    if (!TovelFirebaseManager::Instance) return prices;
    for (const std::string& piece : Split(TovelFirebaseManager::Instance->GetConfigValue(key).StringValue(), ',')) {
        const auto price = ParseInt(piece);
        // Stops instead of skipping, so the prices that are kept hold their places: "500,x,900"
        // gives 500 alone and never 900 in second place.
        if (!price) break;
        prices.push_back(*price);
    }
    return prices;
}

}  // namespace

void RoomDirectory::FindRooms(Node& world) {
    LobbyRoom = TheOne<LobbyRoomController>(world, "lobby");
    ManagerRoom = TheOne<ManagerRoomController>(world, "manager room");
    KitchenRoom = TheOne<KitchenRoomController>(world, "kitchen");
    PowerRoom = TheOne<PowerRoomController>(world, "power room");
    CleanRoom = TheOne<CleanRoomController>(world, "cleaners' room");
    BarRoom = TheOne<BarRoomController>(world, "bar");
    CoffeeRoom = TheOne<CoffeeRoomController>(world, "coffee room");
    WCRooms = Series<RestroomController>(world, kRestroomIDs);
    SmallTablesRoom = Series<SmallTableRoomController>(world, kSmallTableIDs);
    BigTablesRoom = Series<BigTableRoomController>(world, kBigTableIDs);
    VIPRooms = Series<VIPRoomController>(world, kVIPRoomIDs);
    // Unlike the single rooms above, this one may be missing and is then null, which GetRoom and
    // LoadRoom allow for.
    _ConveyorRoomController = world.GetInChildren<ConveyorRoomController>();
    if (SmallTablesRoom.empty()) throw std::runtime_error("The world has no small table");
}

bool RoomDirectory::IsUnlockRestroom(int GroupID) const {
    const auto room = std::ranges::find(WCRooms, GroupID, &IRoomController::GetGroupID);
    return room != WCRooms.end() && (*room)->IsUnlocked();
}

bool RoomDirectory::IsUnlockSmallTable(int id) const {
    return IsUnlockedAt(SmallTablesRoom, id);
}

bool RoomDirectory::IsUnlockBigTable(int id) const {
    return IsUnlockedAt(BigTablesRoom, id);
}

bool RoomDirectory::IsUnlockAnyVIPRoom() const {
    return std::ranges::any_of(VIPRooms, &IRoomController::IsUnlocked);
}

int RoomDirectory::GetTablesUnlock() const {
    return static_cast<int>(std::ranges::count_if(GetTables(), &IRoomController::IsUnlocked));
}

IRoomController* RoomDirectory::GetRoom(RoomID roomID) const {
    // GetAllRooms leaves the conveyor room out, so it is looked up on its own, and the result is
    // null in a world without one.
    if (roomID == RoomID::ConveyorRoom) return _ConveyorRoomController.Get();
    const auto rooms = GetAllRooms();
    const auto room = std::ranges::find(rooms, roomID, &IRoomController::GetRoomID);
    return room == rooms.end() ? nullptr : *room;
}

bool RoomDirectory::IsOpen(RoomID roomID) const {
    const IRoomController* room = GetRoom(roomID);
    return room && (IsAlwaysOpen(roomID) || room->IsUnlocked());
}

std::vector<IRoomController*> RoomDirectory::GetTables() const {
    std::vector<IRoomController*> tables;
    Append(tables, SmallTablesRoom);
    Append(tables, BigTablesRoom);
    return tables;
}

std::vector<IRoomController*> RoomDirectory::GetAllRooms() const {
    // Built anew on each call, with the tables first. GetOpenRooms, GetAllRoomID and
    // ApplyTargetBuildRooms walk this list, so they pass over the conveyor room too.
    std::vector<IRoomController*> rooms = GetTables();
    rooms.insert(rooms.end(), {LobbyRoom.Get(), KitchenRoom.Get(), ManagerRoom.Get()});
    Append(rooms, WCRooms);
    rooms.push_back(CleanRoom.Get());
    Append(rooms, VIPRooms);
    rooms.insert(rooms.end(), {BarRoom.Get(), CoffeeRoom.Get(), PowerRoom.Get()});
    return rooms;
}

std::vector<IRoomController*> RoomDirectory::GetOpenRooms() const {
    std::vector<IRoomController*> rooms = GetAllRooms();
    std::erase_if(rooms, [](const auto* room) { return !IsAlwaysOpen(room->GetRoomID()) && !room->IsUnlocked(); });
    return rooms;
}

std::vector<RoomID> RoomDirectory::GetAllRoomID() const {
    std::vector<RoomID> ids;
    for (const IRoomController* room : GetAllRooms()) ids.push_back(room->GetRoomID());
    return ids;
}

void RoomDirectory::ApplyTargetBuildRooms() {
    for (IRoomController* room : GetAllRooms()) {
        if (!IsRestroom(room->GetRoomID())) room->OnApplyTargetBuildRoom();
    }
}

void RoomDirectory::LoadRoom() {
    // These three load with no unlock test; the rooms below are loaded or locked by their state.
    for (const RoomID id : {RoomID::Manager, RoomID::Lobby, RoomID::Kitchen}) {
        GetRoom(id)->OnLoadRoom();
        GetRoom(id)->TriggerQuestWhenUnlock();
    }

    std::vector<IRoomController*> offered = {PowerRoom.Get()};
    Append(offered, WCRooms);
    offered.insert(offered.end(), {CleanRoom.Get(), BarRoom.Get(), CoffeeRoom.Get()});
    Append(offered, VIPRooms);
    if (_ConveyorRoomController) offered.push_back(_ConveyorRoomController.Get());
    for (IRoomController* room : offered) room->IsUnlocked() ? room->OnLoadRoom() : room->OnLockRoom();
    objCashTipClean->SetActive(IsUnlockCleanRoom());

    OnLoadTablesStage();

    PlayerData& player = ProfileManager::PlayerData();
    if (IsUnlockSmallTable(0)) return;
    if (RoomSave::WasDamaged(player.GetSelectedWorld())) {
        // A restaurant whose record was damaged starts afresh and is given only what it lacks for its first table, at
        // this world's price: damage pays nothing beyond the table that it took, and that table can still be built.
        const auto price = static_cast<float>(buildData.GetBuildCashPrice(RoomID::Table1));
        if (player.GetCash() < price) player.AddCash(price - player.GetCash());
    } else if (player.GetCash() < kCashUntilFirstTable) {
        // Adds the full 1000 and does not merely top up: 400 becomes 1400.
        player.AddCash(kCashUntilFirstTable);
    }
}

void RoomDirectory::OnLoadTablesStage() {
    // Starts true so that the first table is offered in a new restaurant. With states open, open,
    // closed, closed, the tables are loaded, loaded, locked and hidden: only a closed table right
    // after an open one is on offer.
    bool isPreviousOpen = true;
    for (IRoomController* table : GetTables()) {
        if (table->IsUnlocked()) {
            table->OnLoadRoom();
        } else {
            isPreviousOpen ? table->OnLockRoom() : table->OnHideRoom();
        }
        isPreviousOpen = table->IsUnlocked();
    }
    if (IsUnlockSmallTable(1)) ProfileManager::PlayerData().christmasEventManager->TriggerIncomingEvent();
}

void RoomDirectory::LoadRoomCostServer() {
    const int world = ProfileManager::PlayerData().GetSelectedWorld();
    // Worlds other than 1 and 2 leave both price lists as they were, and the VIP list is filled in
    // world 2 alone.
    if (world == 1) _RoomCostServer = RemotePrices(Tovel::Keys::key_remote_room_pirce_w1);
    if (world == 2) {
        _RoomCostServer = RemotePrices(Tovel::Keys::key_remote_room_pirce_w2);
        _RoomVIPCostServer = RemotePrices(Tovel::Keys::key_remote_room_vip_pirce_w2);
    }
}

void RoomDirectory::UnlockRoom(IRoomController& room) {
    room.SaveRoom();
    room.node->SetActive(true);
    room.OnLoadRoom();
    if (auto* drop = room.node->Get<DropRoomEffect>()) drop->OnDrop();
    objCashTipClean->SetActive(IsUnlockCleanRoom());

    const auto tables = GetTables();
    // Repeats for one room what OnLoadTablesStage does at the start: the table after the new one
    // goes from hidden to locked. After the last small table that is the first big one. For the
    // last table, or a room that is no table, there is no next one to offer.
    auto next = std::ranges::find(tables, &room);
    if (next != tables.end()) ++next;
    if (next != tables.end() && !(*next)->IsUnlocked()) (*next)->OnLockRoom();
}

}  // namespace velliora
