#pragma once

#include <optional>
#include <span>

#include "world/rooms/RoomController.h"

namespace velliora {

enum class QuestType;

/// The quests that one item type reports to.
template <class T>
struct QuestHook {
    T item;
    QuestType upgrade;
    /// Told how many of the room's items with this same count quest are bought.
    std::optional<QuestType> count{};
};

/// Whether an upgrade reports every level up to the item's own, or that one alone.
enum class ReportedLevels { Each, Current };

/// A room whose upgrades count for quests.
template <class T>
class QuestRoomController : public RoomController<T> {
public:
    void TriggerQuestUpgrade(int indexItem) override;
    int GetFirstItemIndexByQuest(const Quest& quest) const override;

protected:
    explicit QuestRoomController(std::span<const QuestHook<T>> hooks, ReportedLevels levels = ReportedLevels::Each)
        : hooks(hooks), levels(levels) {}

private:
    std::span<const QuestHook<T>> hooks;
    ReportedLevels levels;
};

class LobbyRoomController : public QuestRoomController<LobbyModelType> {
public:
    LobbyRoomController();
};

class SmallTableRoomController : public QuestRoomController<SmallTableModelType> {
public:
    SmallTableRoomController();
};

class BigTableRoomController : public QuestRoomController<BigTableModelType> {
public:
    BigTableRoomController();
};

class KitchenRoomController : public QuestRoomController<KitchenModelType> {
public:
    KitchenRoomController();
};

class CleanRoomController : public QuestRoomController<CleanModelType> {
public:
    CleanRoomController();
};

class RestroomController : public QuestRoomController<RestroomModelType> {
public:
    RestroomController();
};

class BarRoomController : public QuestRoomController<BarModelType> {
public:
    BarRoomController();
};

class CoffeeRoomController : public QuestRoomController<CoffeeModelType> {
public:
    CoffeeRoomController();
};

class PowerRoomController : public QuestRoomController<PowerModelType> {
public:
    PowerRoomController();
};

class ManagerRoomController : public QuestRoomController<ManagerModelType> {
public:
    ManagerRoomController();
};

class VIPRoomController : public QuestRoomController<VIPRoomModelType> {
public:
    VIPRoomController();
};

class ConveyorRoomController : public QuestRoomController<ConveyorModelType> {
public:
    ConveyorRoomController();
};

class ParkingRoomController : public RoomController<ParkingModelType> {};

}  // namespace velliora
