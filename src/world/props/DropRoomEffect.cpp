/*
 * Hides and raises the pieces of a room, then shows and drops them one after another. The staff
 * stay hidden until the last piece has had time to land.
 */
#include "world/props/DropRoomEffect.h"

#include "engine/scene/Scripting.h"

namespace velliora {

REGISTER_BEHAVIOUR(DropRoomEffect);

namespace {

constexpr float kDropHeight = 3;
constexpr float kDropSeconds = 0.8f;
constexpr float kSecondsBetweenDrops = 0.4f;

}  // namespace

void DropRoomEffect::Bind(FieldReader& field) {
    field("DropObjects", DropObjects);
    field.Optional("StaffObject", StaffObject);
}

void DropRoomEffect::OnDrop() {
    Start(Drop());
}

Routine DropRoomEffect::Drop() {
    if (StaffObject) StaffObject->SetActive(false);
    // A pass of its own, so that no piece stands in place while earlier ones are still falling.
    for (Node* piece : DropObjects) {
        piece->SetActive(false);
        piece->SetPosition(Flat(piece->Position()) + kUp * kDropHeight);
    }
    for (Node* piece : DropObjects) {
        piece->SetActive(true);
        Tween(piece).MoveY(0, kDropSeconds).With(Ease::OutBounce);
        // Drops overlap, and only the last is waited for in full. Three pieces start at 0, 0.4 and
        // 0.8 seconds, and the staff appear at about 1.6.
        const float wait = piece == DropObjects.back() ? kDropSeconds : kSecondsBetweenDrops;
        co_await Seconds(wait);
    }
    if (StaffObject) StaffObject->SetActive(true);
}

}  // namespace velliora
