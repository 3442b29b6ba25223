#pragma once

#include "agents/ICustomer.h"

namespace velliora {

class UIEmojiIcon;
enum class RoomID;

/// What ordinary and famous guests share: a mood bubble, a table seat, and a life in the pool.
class Guest : public ICustomer {
public:
    void ShowFunnyEmoji();
    void ShowSadEmoji();
    void ShowAngryEmoji();
    void OffEmojiIcon();

    /// Keeps a seat that its manager has handed out, with its room and group.
    void HoldSeat(std::shared_ptr<TablePosition> seat);
    void CallWaiterToSeat();
    void FreeSeat();
    /// After an upgrade: moves over to the new place if the old one was reached, else walks there.
    void MoveToReplacement(const Node& place);

    bool GetIsOnTable() const override { return IsOnTable; }
    std::shared_ptr<TablePosition> ResolveSeat() override;

    void Bind(FieldReader& field) override;

    Ref<UIEmojiIcon> emoji_Icon;
    std::shared_ptr<TablePosition> tablePositionTarget;
    RoomID OwnerRoomID{};
    int OwnerGroupID = 0;  ///< Picks the waiters and the restroom.
    bool IsOnTable = false;
    bool IsStartUseFood = false;

protected:
    /// Forgets the last visit: stands on the floor, at base speed, with no bubble.
    void BeginVisit();
};

}  // namespace velliora
