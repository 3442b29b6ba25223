#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace velliora {

class IRoomController;
class Node;
class RoomDirectory;
class UIBuildTarget;

/// Turns a tap on the restaurant into the panel of a room, a build spot or the tips.
class RoomPicker {
public:
    explicit RoomPicker(const RoomDirectory& rooms) : rooms(rooms) {}

    /// The room last tapped, or jumped to by a shortcut.
    Ref<IRoomController> selectedRoom;

    void StopFocusRoom();
    void GoToPowerRoom();
    /// The press under way has done something else, so its release picks nothing.
    void SpendPress() { isPressSpent = true; }
    /// While a tutorial step shows, only what it points at may be tapped.
    bool IsCorrectRoomTutorial(const UIBuildTarget& selected) const;
    bool IsCorrectRoomTutorial(const IRoomController& selected) const;

protected:
    void PickRoom();

private:
    bool WasTapped();
    void OnTap(Node& hit);

    const RoomDirectory& rooms;
    Vec2 touchDown{0};  ///< On the screen, since the world moves with the finger.
    bool isTouching = false;
    bool isPressSpent = false;
};

}  // namespace velliora
