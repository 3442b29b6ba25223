#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora {

class Button;
class Image;
class Text;
enum class RoomID;

/// One room's card in the statistics: its income and progress, or what keeps it locked.
class UIRoomStatistic : public Behaviour {
public:
    /// 0 for a room that is never built, and so has no entry in the build table.
    static int StarsRequired(RoomID id);

    void OnSetupRoomID(RoomID id) { roomID = id; }
    void OnLoadRoomInfo();
    void GoToRoom();

    void Bind(FieldReader& field) override;
    void OnCreate() override;

private:
    RoomID roomID{};

    Ref<Text> txtRoomName, txtRoomIncome, txtRoomUpgradeProcess, txtLockInfo, txtRequireStar;
    Ref<Image> imgRoom, fillProcessUpgrade;
    Ref<Button> btnGoRoom;
    Ref<Node> lockRoom;
};

}  // namespace velliora
