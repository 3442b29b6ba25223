#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "world/rooms/RoomID.h"

namespace velliora {

class BaseStaffSetting;
struct Quest;

/// A room as the panels, the managers and the director see it, whatever its item type.
/// An item is addressed by its index, which must be below `GetTotalModel`.
class IRoomController : public Behaviour {
public:
    virtual RoomID GetRoomID() const = 0;
    virtual int GetGroupID() const = 0;
    Node* GetTransform() const { return node; }
    /// Null in a room without staff.
    virtual BaseStaffSetting* GetStaffSetting() const = 0;
    virtual void OnHireStaff() = 0;

    // The whole room. Its totals are 0 until it opens.
    virtual int GetTotalModel() const = 0;
    virtual float GetTotalMoneyEarn() const = 0;
    virtual float GetTimeServiceCurrent() const = 0;
    virtual int GetTotalEnergyRequireCurrent() const = 0;
    virtual int GetTotalEnergyEarn() const = 0;
    /// From 0 to 1.
    virtual float GetProcessUpgrade() const = 0;
    virtual int GetTotalUpgradePoint() const = 0;

    // One item.
    virtual std::string GetSpriteItem(int index) const = 0;
    virtual std::string GetNameItem(int index) const = 0;
    virtual std::string GetInfoItem(int index) const = 0;
    virtual int GetLevelItem(int index) const = 0;
    virtual int GetLevelMaxItem(int index) const = 0;
    virtual int GetEnergyEarnItem(int index) const = 0;
    virtual int GetEnergyEarnIncreaseInNextLevel(int index) const = 0;
    /// All the energy it will use after its next upgrade.
    virtual int GetEnergyRequireItem(int index) const = 0;
    /// All the energy it uses now.
    virtual int GetEnergyRequirePreviorLevel(int index) const = 0;
    virtual float GetTimeReduce(int index) const = 0;
    virtual float GetTimeReduceIncreaseInNextLevel(int index) const = 0;
    virtual int GetUpgradePriceItem(int index) const = 0;
    virtual int GetUpgradePriceItemByLevel(int index, int level) const = 0;
    virtual float GetMoneyEarnItem(int index) const = 0;
    virtual float GetMoneyIncreaseInNextLevel(int index) const = 0;
    virtual Vec3 GetPositionItem(int index) const = 0;
    virtual int GetFirstItemIndexByQuest(const Quest& quest) const = 0;

    /// Raises it one level. The caller checks and spends the cash and the energy.
    virtual void OnUpgradeItem(int index) = 0;
    /// Flashes it; an item not yet bought shows as a preview.
    virtual void TurnOnSelectedEffectItem(int index) = 0;
    virtual void TurnOffSelectedEffectItem() = 0;

    // The director's side.

    /// Whether the selected world's record has it. The three rooms that are always open are only there once upgraded.
    virtual bool IsUnlocked() const = 0;
    virtual void SaveRoom() = 0;
    /// Shows it open.
    virtual void OnLoadRoom() = 0;
    /// Shows its build spot.
    virtual void OnLockRoom() = 0;
    /// Shows neither.
    virtual void OnHideRoom() = 0;
    virtual void OnApplyTargetBuildRoom() = 0;
    /// Reports every item that is owned to the quests.
    virtual void TriggerQuestWhenUnlock() = 0;
};

/// A behaviour beside a room's controller that wants to know when the room has opened.
class IUnlockRoomCallback {
public:
    virtual ~IUnlockRoomCallback() = default;
    virtual void OnUnlockCallback() = 0;
};

}  // namespace velliora
