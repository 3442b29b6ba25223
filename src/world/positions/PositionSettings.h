#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "world/positions/Positions.h"
#include "world/positions/SeatList.h"

namespace velliora {

class WCManager;

/// The stamp that a room puts on each item model that it owns. A preview has none.
class IDefineRoomGroupID : public Behaviour {
public:
    IDefineRoomGroupID(RoomID roomID, int groupID) : OwnerGroupID(groupID), OwnerRoomID(roomID) {}

    int OwnerGroupID;
    RoomID OwnerRoomID;
};

/// Hands a stamped item model's places to their manager before its first frame, and takes them back when it goes.
class PositionRegistration : public Behaviour {
public:
    void OnFirstFrame() override;
    void OnHidden() override;

protected:
    virtual void Register() = 0;
    /// The manager may be gone by then, or never have had the places.
    virtual void Unregister() = 0;

    Ref<IDefineRoomGroupID> stamp;
};

/// Seats of the bar or the coffee room.
class PositionSetting : public PositionRegistration {
public:
    RoomID roomID = RoomID::Bar;
    SeatList<Position> positionsSetting;

    void Bind(FieldReader& field) override;

private:
    void Register() override;
    void Unregister() override;
};

/// The spot in front of a kitchen sink.
class SinkChefPositionSetting : public PositionRegistration {
public:
    std::shared_ptr<ChefSinkNode> sinkNode = std::make_shared<ChefSinkNode>();

    void Bind(FieldReader& field) override;

private:
    void Register() override;
    void Unregister() override;
};

class VIPPositionSetting : public PositionRegistration {
public:
    SeatList<TablePosition> positionsSetting;

    void Bind(FieldReader& field) override;

private:
    void Register() override;
    void Unregister() override;
};

class WCPositionSetting : public PositionRegistration {
public:
    SeatList<WCPosition> positionsSetting;

    void Bind(FieldReader& field) override;

private:
    void Register() override;
    void Unregister() override;

    Ref<WCManager> manager;
};

class ConveyorPositionSetting : public PositionRegistration {
public:
    SeatList<ConveyorPosition> positionsSetting;

    void Bind(FieldReader& field) override;

private:
    void Register() override;
    void Unregister() override;
};

}  // namespace velliora
