#pragma once

#include <memory>
#include <string>

#include "engine/rehearsal/Dresser.h"
#include "world/rooms/BaseRoom.h"
#include "world/rooms/IRoomController.h"
#include "world/rooms/RoomDataAsset.h"

namespace velliora {

/// A room whose items are of type `T`: its three looks, its items' levels and models, and the totals that follow.
/// Its slots are the `ItemSlot` nodes under it, in order.
template <class T>
class RoomController : public IRoomController, public Dresser {
public:
    /// Shared with the world's room record once the room is built.
    std::shared_ptr<BaseRoom<T>> roomSetting = std::make_shared<BaseRoom<T>>();
    Ref<BaseStaffSetting> staffSetting;
    RoomDataAsset<T> roomDataAsset;
    Ref<Node> _ObjModelRoom;
    Ref<Node> _ObjBuildRoom;
    Ref<Node> _ObjVacantRoom;  ///< What stands in its place until it is built.
    float RoomPowerRate = 1;   ///< Factor on its money and its prices.
    int totalEnergyUsed = 0;
    int totalEnergyEarn = 0;
    bool IsLoadStaffFromSave = true;

    void Bind(FieldReader& field) override;
    void Dress() override;
    void OnCreate() override;

    RoomID GetRoomID() const override { return roomSetting->roomID; }
    int GetGroupID() const override { return roomSetting->GroupID; }
    BaseStaffSetting* GetStaffSetting() const override { return staffSetting; }
    void OnHireStaff() override;

    int GetTotalModel() const override { return static_cast<int>(Slots().size()); }
    float GetTotalMoneyEarn() const override;
    float GetTimeServiceCurrent() const override { return timeService; }
    int GetTotalEnergyRequireCurrent() const override { return totalEnergyUsed; }
    int GetTotalEnergyEarn() const override;
    float GetProcessUpgrade() const override;
    int GetTotalUpgradePoint() const override;
    /// These two work out afresh what the room otherwise keeps from its last change.
    float GetTimeService() const;
    int GetTotalEnergyUsed() const;

    std::string GetSpriteItem(int index) const override;
    std::string GetNameItem(int index) const override;
    std::string GetInfoItem(int index) const override;
    int GetLevelItem(int index) const override { return Slot(index).level; }
    int GetLevelMaxItem(int index) const override;
    int GetEnergyEarnItem(int index) const override;
    int GetEnergyEarnIncreaseInNextLevel(int index) const override;
    int GetEnergyRequireItem(int index) const override;
    int GetEnergyRequirePreviorLevel(int index) const override;
    float GetTimeReduce(int index) const override;
    float GetTimeReduceIncreaseInNextLevel(int index) const override;
    int GetUpgradePriceItem(int index) const override;
    int GetUpgradePriceItemByLevel(int index, int level) const override;
    float GetMoneyEarnItem(int index) const override;
    float GetMoneyIncreaseInNextLevel(int index) const override;
    Vec3 GetPositionItem(int index) const override;
    int GetFirstItemIndexByQuest(const Quest&) const override { return 0; }
    /// 0 when no slot has that type.
    int GetFirstItemIndexByType(T type) const;
    int GetTotalModelOwnerByType(T type) const;

    void OnUpgradeItem(int index) override;
    void TurnOnSelectedEffectItem(int index) override;
    void TurnOffSelectedEffectItem() override;

    bool IsUnlocked() const override;
    void SaveRoom() override;
    void OnLoadRoom() override;
    void OnLockRoom() override { ShowLook(Look::Buildable); }
    void OnHideRoom() override { ShowLook(Look::Hidden); }
    void OnApplyTargetBuildRoom() override;
    void TriggerQuestWhenUnlock() override;
    virtual void TriggerQuestUpgrade(int /*indexItem*/) {}

    /// For laying out a room: puts a worker on every post, and takes them away again.
    void LoadStaffEditor();
    void ClearStaffEditor();

protected:
    std::vector<ModelPosition<T>>& Slots() const { return roomSetting->modelPositions; }
    ModelPosition<T>& Slot(int index) const { return Slots().at(index); }

private:
    enum class Look { Hidden, Buildable, Open };

    void ShowLook(Look look);
    void ReadSlots();
    void RestoreLevels(const BaseRoom<T>* saveRoom);
    void LoadFromSaveData(const BaseRoom<T>* saveRoom);
    void PlaceModel(ModelPosition<T>& slot);
    void RefreshTotals();
    int NextLevel(int index) const;

    float totalMoneyEarn = 0;
    float timeService = 0;
    int selectedItemIndex = 0;
};

}  // namespace velliora
