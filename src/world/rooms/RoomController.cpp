/*
 * Runs a room for any of the item types: it reads the slots from the scene, lays saved levels over
 * them, builds a model for each owned item and derives money, time, energy and prices from the
 * levels through roomDataAsset. The slots must be read before the room is loaded, because levels
 * are restored only into slots that exist. They live in roomSetting, the same object that SaveRoom
 * hands to the player's data. A changed level needs its model placed again and the kept totals
 * refreshed, as OnUpgradeItem does.
 */
#include "world/rooms/RoomController.h"

#include <algorithm>
#include <stdexcept>

#include "agents/staff/BaseStaffSetting.h"
#include "engine/data/Range.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scripting.h"
#include "engine/ui/Sprites.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "foundation/text/GameText.h"
#include "ui/world/UIBuildTarget.h"
#include "world/director/GameManager.h"
#include "world/positions/PositionSettings.h"
#include "world/props/FlashModel.h"
#include "world/rooms/ItemSlot.h"

namespace velliora {

namespace {

// Serves service times as well as money.
float RoundToCents(float value) {
    return static_cast<float>(Round(value, 2));
}

// The three look objects are optional in the scene data, so a null one is simply passed over.
void SetActiveIfAny(Node* object, bool isActive) {
    if (object) object->SetActive(isActive);
}

// Goes from the anchor back to its slot, because ModelPosition keeps only the anchor. The anchor
// must have an ItemSlot among its parents.
void RefreshWrapping(const Node& anchor) {
    anchor.GetInParents<ItemSlot>()->RefreshWrapping();
}

// Leaves the level at its default of 0 and the model empty; RestoreLevels and PlaceModel fill them
// in later. A type name that does not parse throws, with the node's path in the message.
template <class T>
ModelPosition<T> ReadSlot(const ItemSlot& slot) {
    const auto type = ParseEnum<T>(slot.type);
    if (!type) throw DataError(slot.node->Path() + ": \"" + slot.type + "\" is no item of this room");
    return {.type = *type,
            .RootObject = slot.anchor,
            .currentModel = {},
            .IsInitItem = slot.IsInitItem,
            .PowerRate = slot.PowerRate};
}

/// The sum of `value(0)` to `value(count - 1)`, added to `start` in that order.
template <class Number>
Number Sum(Number start, int count, auto value) {
    for (int i = 0; i < count; ++i) start += value(i);
    return start;
}

}  // namespace

// A type without an entry gets an empty name before any translation is looked up. A type with an
// entry but no translation falls back to the entry's own name.
template <class T>
std::string RoomDataAsset<T>::GetNameByType(T type) const {
    const BaseModelData<T>& entry = Entry(type);
    // Compares addresses, not contents: kNoEntry itself is the mark of a missing entry.
    if (&entry == &kNoEntry) return {};
    const std::string localised = GameText::ItemNameToString(type);
    return localised.empty() ? entry.name : localised;
}

template <class T>
void RoomController<T>::Bind(FieldReader& field) {
    field.Required("roomID", roomSetting->roomID);
    field("GroupID", roomSetting->GroupID, kRoomGroups);
    field.Required("roomDataAsset", roomDataAsset);
    field("RoomPowerRate", RoomPowerRate, kAuthoredAmount<float>);
    field("IsLoadStaffFromSave", IsLoadStaffFromSave);
    field.Optional("_ObjModelRoom", _ObjModelRoom);
    field.Optional("_ObjBuildRoom", _ObjBuildRoom);
    field.Optional("_ObjVacantRoom", _ObjVacantRoom);
    // A staff setting on the room's own node is the default; a "staffSetting" field in the source
    // replaces it.
    staffSetting = node->Get<BaseStaffSetting>();
    if (field.Source().Has("staffSetting")) field("staffSetting", staffSetting);
}

// Builds the open room's look on its own, reading the slots itself. Unlike PlaceModel it neither
// wakes the models nor records them in currentModel.
template <class T>
void RoomController<T>::Dress() {
    const auto saved = ProfileManager::PlayerData().GetRoomData(*roomSetting);
    if (!saved && !IsAlwaysOpen(GetRoomID())) return;
    ShowLook(Look::Open);
    ReadSlots();
    // An always open room may have no record yet; the null then gives level 1 to the items owned
    // from the start and 0 to the rest.
    RestoreLevels(saved.get());
    for (int i = 0; i < GetTotalModel(); ++i) {
        const ModelPosition<T>& slot = Slot(i);
        if (slot.level < 1 || slot.level > GetLevelMaxItem(i)) continue;
        BuildNode(roomDataAsset.GetModelByType(slot.type, slot.level), slot.RootObject);
        RefreshWrapping(*slot.RootObject);
    }
}

template <class T>
void RoomController<T>::OnCreate() {
    ReadSlots();
}

// Adds to the list without clearing it, so a second run on the same controller would list every
// item twice. The order in which the slots are found becomes the item index, and saved levels are
// matched by that index.
template <class T>
void RoomController<T>::ReadSlots() {
    for (const ItemSlot* slot : node->GetAllInChildren<ItemSlot>()) Slots().push_back(ReadSlot<T>(*slot));
}

template <class T>
bool RoomController<T>::IsUnlocked() const {
    return ProfileManager::PlayerData().GetRoomData(*roomSetting) != nullptr;
}

template <class T>
void RoomController<T>::SaveRoom() {
    ProfileManager::PlayerData().SaveRoomData(roomSetting, true);
}

// Hidden shows the vacant object alone, Buildable shows it together with the build spot, and Open
// shows only the room's models. Taps reach the collider only when open.
template <class T>
void RoomController<T>::ShowLook(Look look) {
    if (Collider* tapArea = node->Get<Collider>()) tapArea->SetEnabled(look == Look::Open);
    SetActiveIfAny(_ObjBuildRoom, look == Look::Buildable);
    SetActiveIfAny(_ObjVacantRoom, look != Look::Open);
    SetActiveIfAny(_ObjModelRoom, look == Look::Open);
}

// Levels come first because the totals are sums over them, and the listener comes last so that it
// finds the totals and any saved staff already loaded.
template <class T>
void RoomController<T>::OnLoadRoom() {
    ShowLook(Look::Open);
    LoadFromSaveData(ProfileManager::PlayerData().GetRoomData(*roomSetting).get());
    RefreshTotals();
    if (staffSetting && IsLoadStaffFromSave) staffSetting->LoadStaffFromSave();
    if (auto* listener = node->Get<IUnlockRoomCallback>()) listener->OnUnlockCallback();
}

// Matches saved levels by index and does not look at the saved type. In a table of five levels, a
// saved 7 becomes 5 and an item owned from the start but saved as 0 becomes 1. Slots beyond the
// end of the record keep the level they had, within the same limits.
template <class T>
void RoomController<T>::RestoreLevels(const BaseRoom<T>* saveRoom) {
    for (std::size_t i = 0; i < Slots().size(); ++i) {
        ModelPosition<T>& slot = Slots()[i];
        if (saveRoom && i < saveRoom->modelPositions.size()) slot.level = saveRoom->modelPositions[i].level;
        // Never past the last level of this room's table: that level has no model.
        slot.level = std::min(std::max(slot.level, slot.IsInitItem ? 1 : 0), GetLevelMaxItem(static_cast<int>(i)));
    }
}

template <class T>
void RoomController<T>::LoadFromSaveData(const BaseRoom<T>* saveRoom) {
    // Every level comes back before any model is made, so one bad slot cannot cost the others their upgrades.
    RestoreLevels(saveRoom);
    try {
        // An out_of_range ends the loop, so later slots get no model, but their restored levels
        // still count in the totals.
        for (ModelPosition<T>& slot : Slots()) PlaceModel(slot);
    } catch (const std::out_of_range&) {
        Log::Info("{}_Load Error", node->name);
    }
}

template <class T>
void RoomController<T>::PlaceModel(ModelPosition<T>& slot) {
    // Removes the former level's model or the preview, so that the anchor never holds two models
    // of one item.
    slot.RootObject->DestroyChildren();
    if (slot.level == 0) return;
    slot.currentModel = BuildNode(roomDataAsset.GetModelByType(slot.type, slot.level), slot.RootObject);
    // Attached before Wake, so that the room and group are already there when the model wakes.
    slot.currentModel->template Attach<IDefineRoomGroupID>(GetRoomID(), GetGroupID());
    slot.currentModel->Wake();
    RefreshWrapping(*slot.RootObject);
}

template <class T>
void RoomController<T>::OnApplyTargetBuildRoom() {
    UIBuildTarget* spot = _ObjBuildRoom ? _ObjBuildRoom->GetInChildren<UIBuildTarget>() : nullptr;
    if (!spot) return;
    spot->target = GetRoomID();
    spot->GroupID = GetGroupID();
}

// The level changes before everything else, since the model, the totals and the quest report all
// read it, and the save comes last to hold the result. At the top level, 5 of 5 stays 5, but the
// model is still rebuilt and the quest reported again.
template <class T>
void RoomController<T>::OnUpgradeItem(int index) {
    ModelPosition<T>& slot = Slot(index);
    slot.level = std::min(SaturatingAdd(slot.level, 1), GetLevelMaxItem(index));
    PlaceModel(slot);
    RefreshTotals();
    TriggerQuestUpgrade(index);
    GameManager::instance->UpdateStarProcess();
    SaveRoom();
}

// The base TriggerQuestUpgrade does nothing, so reports come only from room kinds that override
// it.
template <class T>
void RoomController<T>::TriggerQuestWhenUnlock() {
    for (int i = 0; i < GetTotalModel(); ++i) {
        if (GetLevelItem(i) > 0) TriggerQuestUpgrade(i);
    }
}

template <class T>
void RoomController<T>::TurnOnSelectedEffectItem(int index) {
    // Must come before the index changes, because it works on the item selected until now.
    TurnOffSelectedEffectItem();
    selectedItemIndex = index;
    ModelPosition<T>& slot = Slot(index);
    if (GetLevelMaxItem(index) == 0) return;
    // Without a model the item is not yet bought, so its level 1 model is shown as a preview. The
    // slot's level stays 0, which is how TurnOffSelectedEffectItem knows to remove it again.
    if (!slot.currentModel) {
        slot.currentModel = BuildNode(roomDataAsset.GetModelByType(slot.type, 1), slot.RootObject);
        slot.currentModel->Wake();
        RefreshWrapping(*slot.RootObject);
    }
    if (auto* flash = slot.currentModel->template Get<FlashModel>()) flash->TurnOnFlash();
}

template <class T>
void RoomController<T>::TurnOffSelectedEffectItem() {
    // The index starts at 0, which is already out of range in a room without slots, where Slot
    // would throw.
    if (selectedItemIndex >= GetTotalModel()) return;
    const ModelPosition<T>& slot = Slot(selectedItemIndex);
    if (!slot.currentModel) return;
    // Level 0 means the model is only a preview and goes away. If the item was bought while
    // selected, its level is 1 by now, so the new model stays and only its flash ends.
    if (slot.level == 0) {
        slot.currentModel->Destroy();
        RefreshWrapping(*slot.RootObject);
    } else if (auto* flash = slot.currentModel->template Get<FlashModel>()) {
        flash->TurnOffFlash();
    }
}

template <class T>
void RoomController<T>::OnHireStaff() {
    if (!staffSetting) return;
    staffSetting->OnHireStaff();
    ProfileManager::PlayerData().SaveStaffData(staffSetting->config);
}

template <class T>
void RoomController<T>::LoadStaffEditor() {
    if (staffSetting) staffSetting->LoadStaffEditor();
}

template <class T>
void RoomController<T>::ClearStaffEditor() {
    if (staffSetting) staffSetting->ClearStaffEditor();
}

// Keeps the sums that the getters return, so it has to run after every change of level. The base
// profit is scaled like the items: a base of 10, a rate of 2 and items of 3 and 4 give 20 + 6 + 8
// = 34. The money is kept unrounded and rounded when read.
template <class T>
void RoomController<T>::RefreshTotals() {
    totalMoneyEarn =
        Sum(roomDataAsset.profitBase * RoomPowerRate, GetTotalModel(), [this](int i) { return GetMoneyEarnItem(i); });
    timeService = GetTimeService();
    totalEnergyUsed = GetTotalEnergyUsed();
    totalEnergyEarn = GetTotalEnergyEarn();
}

template <class T>
float RoomController<T>::GetTotalMoneyEarn() const {
    return RoundToCents(totalMoneyEarn);
}

// Each item's share is rounded before it is summed. Two items of 0.126 take 0.13 each from a base
// of 10, leaving 9.74, where rounding only at the end would leave 9.75.
template <class T>
float RoomController<T>::GetTimeService() const {
    const float saved = Sum(0.0f, GetTotalModel(), [this](int i) { return GetTimeReduce(i); });
    return RoundToCents(roomDataAsset.timeService - saved);
}

// An item owned from the start is spared the energy of its first level at every later level too.
// If the table says 5 for level 1 and 8 for level 2, such an item uses 0 and then 3, while a
// bought one uses 5 and then 8.
template <class T>
int RoomController<T>::GetTotalEnergyUsed() const {
    return Sum(0, GetTotalModel(), [this](int i) {
        const ModelPosition<T>& slot = Slot(i);
        const int free = slot.IsInitItem && slot.level > 0 ? roomDataAsset.GetEnergyRequire(slot.type, 0) : 0;
        return GetEnergyRequirePreviorLevel(i) - free;
    });
}

template <class T>
int RoomController<T>::GetTotalEnergyEarn() const {
    return Sum(0, GetTotalModel(), [this](int i) { return GetEnergyEarnItem(i); });
}

// Weighs items by their number of levels: one at 1 of 1 and one at 1 of 3 give 2 / 4 = 0.5. A room
// with no levels to gain gives 0 instead of dividing by zero.
template <class T>
float RoomController<T>::GetProcessUpgrade() const {
    const float levels = Sum(0.0f, GetTotalModel(), [this](int i) { return static_cast<float>(GetLevelItem(i)); });
    const float most = Sum(0.0f, GetTotalModel(), [this](int i) { return static_cast<float>(GetLevelMaxItem(i)); });
    return most > 0 ? levels / most : 0;
}

// An item counts the sum of its levels, so level 3 gives 1 + 2 + 3 = 6 and a room with levels 3
// and 2 gives 9. The 1.0 makes the product a double, which keeps a large level from overflowing
// int.
template <class T>
int RoomController<T>::GetTotalUpgradePoint() const {
    return ToInt(Sum(0.0, GetTotalModel(), [this](int i) { return GetLevelItem(i) * (GetLevelItem(i) + 1.0) / 2; }));
}

template <class T>
int RoomController<T>::GetFirstItemIndexByType(T type) const {
    const auto found = std::ranges::find(Slots(), type, &ModelPosition<T>::type);
    return found == Slots().end() ? 0 : static_cast<int>(found - Slots().begin());
}

template <class T>
int RoomController<T>::GetTotalModelOwnerByType(T type) const {
    return Sum(0, GetTotalModel(), [&](int i) { return Slot(i).type == type && Slot(i).level > 0 ? 1 : 0; });
}

template <class T>
std::string RoomController<T>::GetSpriteItem(int index) const {
    const std::string model = roomDataAsset.GetpriteModelByType(Slot(index).type);
    if (model.empty()) return {};
    // An item not yet bought has level 0 and is shown with the picture of level 1.
    return Sprites::OfModel(model, std::max(1, std::min(GetLevelItem(index), GetLevelMaxItem(index))));
}

template <class T>
std::string RoomController<T>::GetNameItem(int index) const {
    return roomDataAsset.GetNameByType(Slot(index).type);
}

template <class T>
std::string RoomController<T>::GetInfoItem(int index) const {
    return roomDataAsset.GetInfoByType(Slot(index).type);
}

template <class T>
int RoomController<T>::GetLevelMaxItem(int index) const {
    return roomDataAsset.GetLevelMaxByType(Slot(index).type);
}

template <class T>
int RoomController<T>::GetEnergyEarnItem(int index) const {
    return roomDataAsset.GetEnergyEarn(Slot(index).type, GetLevelItem(index));
}

template <class T>
int RoomController<T>::GetEnergyEarnIncreaseInNextLevel(int index) const {
    return roomDataAsset.GetEnergyEarn(Slot(index).type, NextLevel(index)) - GetEnergyEarnItem(index);
}

template <class T>
int RoomController<T>::GetEnergyRequireItem(int index) const {
    return roomDataAsset.GetEnergyRequire(Slot(index).type, GetLevelItem(index));
}

// The table is read by the level an upgrade starts from, so what an item uses at level 3 stands
// under 2, and what it will use at level 4 stands under 3.
template <class T>
int RoomController<T>::GetEnergyRequirePreviorLevel(int index) const {
    return roomDataAsset.GetEnergyRequire(Slot(index).type, GetLevelItem(index) - 1);
}

template <class T>
float RoomController<T>::GetTimeReduce(int index) const {
    return RoundToCents(roomDataAsset.GetTimeReduce(Slot(index).type, GetLevelItem(index)));
}

// Rounds the difference once, not each level: from 0.126 to 0.254 is 0.128, shown as 0.13, while
// the rounded levels would differ by 0.12.
template <class T>
float RoomController<T>::GetTimeReduceIncreaseInNextLevel(int index) const {
    return RoundToCents(roomDataAsset.GetTimeReduce(Slot(index).type, NextLevel(index)) -
                        roomDataAsset.GetTimeReduce(Slot(index).type, GetLevelItem(index)));
}

// Only the room's factor applies here; the slot's own PowerRate acts on prices alone.
template <class T>
float RoomController<T>::GetMoneyEarnItem(int index) const {
    return roomDataAsset.GetMoneyEarn(Slot(index).type, GetLevelItem(index)) * RoomPowerRate;
}

template <class T>
float RoomController<T>::GetMoneyIncreaseInNextLevel(int index) const {
    return RoomPowerRate * (roomDataAsset.GetMoneyEarn(Slot(index).type, NextLevel(index)) -
                            roomDataAsset.GetMoneyEarn(Slot(index).type, GetLevelItem(index)));
}

template <class T>
Vec3 RoomController<T>::GetPositionItem(int index) const {
    return Flat(Slot(index).RootObject->WorldPosition());
}

template <class T>
int RoomController<T>::GetUpgradePriceItem(int index) const {
    return GetUpgradePriceItemByLevel(index, GetLevelItem(index));
}

// The level is the one upgraded from, so 0 asks for the price of buying the item. A table price of
// 100 with a slot rate of 1.5 and a room rate of 2 gives 300.
template <class T>
int RoomController<T>::GetUpgradePriceItemByLevel(int index, int level) const {
    const auto price = static_cast<float>(roomDataAsset.GetUpgradePrice(Slot(index).type, level));
    return ToInt(RoomPowerRate * (Slot(index).PowerRate * price));
}

// Not held to the table's last level, unlike the level in OnUpgradeItem; it only keeps the
// addition from overflowing.
template <class T>
int RoomController<T>::NextLevel(int index) const {
    return SaturatingAdd(GetLevelItem(index), 1);
}

// The method bodies are in this file, so other files can link only against the types instantiated
// here. A new item type needs a line in this list and in the one below.
template class RoomController<LobbyModelType>;
template class RoomController<SmallTableModelType>;
template class RoomController<BigTableModelType>;
template class RoomController<KitchenModelType>;
template class RoomController<CleanModelType>;
template class RoomController<RestroomModelType>;
template class RoomController<BarModelType>;
template class RoomController<CoffeeModelType>;
template class RoomController<PowerModelType>;
template class RoomController<ManagerModelType>;
template class RoomController<VIPRoomModelType>;
template class RoomController<ConveyorModelType>;
template class RoomController<ParkingModelType>;

// GetNameByType is defined in this file as well, so the data asset needs its own instantiations.
template struct RoomDataAsset<LobbyModelType>;
template struct RoomDataAsset<SmallTableModelType>;
template struct RoomDataAsset<BigTableModelType>;
template struct RoomDataAsset<KitchenModelType>;
template struct RoomDataAsset<CleanModelType>;
template struct RoomDataAsset<RestroomModelType>;
template struct RoomDataAsset<BarModelType>;
template struct RoomDataAsset<CoffeeModelType>;
template struct RoomDataAsset<PowerModelType>;
template struct RoomDataAsset<ManagerModelType>;
template struct RoomDataAsset<VIPRoomModelType>;
template struct RoomDataAsset<ConveyorModelType>;
template struct RoomDataAsset<ParkingModelType>;

}  // namespace velliora
