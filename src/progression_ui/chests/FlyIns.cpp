/*
 * Moves rewards over the screen by easing their Rects a little each frame. CardReward goes through
 * stages held in its flags: it arrives and swells, settles, shows its name for a while, then
 * shrinks into finalPos and destroys its node. Reward glides to a fixed spot and stays there while
 * its background turns. Both rely on RectGlide, which carries its velocities from frame to frame.
 */
#include "progression_ui/chests/FlyIns.h"

#include "progression/cards/CardInfo.h"
#include "ui/PanelTools.h"

namespace velliora {

namespace {

const Vec2 kOffScreen{1280, 0}, kSwollenSize{1290, 1935}, kRestingSize{900, 1350};
// Easing closes in on a target without a clear moment of arrival, so the stages change just short
// of it: at 1200 on the way up to 1290, and at 930 on the way down to 900.
constexpr float kTurningWidth = 1200, kSettledWidth = 930;
constexpr float kArriveSeconds = 1, kSwellSeconds = 1.2f, kSettleSeconds = 0.5f, kLeaveSeconds = 0.5f;
constexpr float kArrivedWithin = 3, kGoneWithin = 50;

const Vec2 kNamePlace{0, -915}, kNameSize{1200, 400};
constexpr float kNameSlideSeconds = 0.2f, kNameShownSeconds = 3;

const Vec2 kRewardSize{500};
constexpr float kRewardSeconds = 0.35f, kSpinSeconds = 0.05f;

}  // namespace

REGISTER_BEHAVIOUR(CardReward);
REGISTER_BEHAVIOUR(Reward);

// SmoothDamp works on three components here, so the flat position is padded with a z of 0. One
// glide should serve one Rect, as the velocity belongs to that movement.
void RectGlide::Move(Rect& rect, Vec2 position, float smoothSeconds) {
    rect.SetPosition(SmoothDamp({rect.Position(), 0}, {position, 0}, velocityPos, smoothSeconds, Time::Delta()));
}

void RectGlide::Resize(Rect& rect, Vec2 size, float smoothSeconds) {
    rect.SetSize(SmoothDamp({rect.Size(), 0}, {size, 0}, velocitySize, smoothSeconds, Time::Delta()));
}

void CardReward::Bind(FieldReader& field) {
    field("UIIcon", UIIcon);
    field("UIName", UIName);
    field("rt", rt);
    field("nameRt", nameRt);
    field("finalPos", finalPos);
}

void CardReward::SetUp(const CardInfo& card) {
    UIIcon->SetSprite(card.sprOn);
    UIName->SetText(card.GetName());
    biggestScale = false;
    rt->SetPosition(kOffScreen);
    nameRt->SetPosition({0, 0});
}

void CardReward::Step() {
    // While the card is still near the centre this may set the flag again after the name's time is
    // up; the timer is already past its limit, so ShowName clears it in the same frame.
    if (glm::length(rt->Position()) <= kArrivedWithin) showName = true;
    if (!toFinalPos) Arrive();
    if (showName) ShowName();
    if (toFinalPos) Leave();
}

void CardReward::Arrive() {
    arrival.Move(*rt, {0, 0}, kArriveSeconds);
    // Latched, because the width drops below 1200 again as soon as the card starts to settle.
    biggestScale = biggestScale || rt->Size().x >= kTurningWidth;
    if (!biggestScale) return arrival.Resize(*rt, kSwollenSize, kSwellSeconds);
    arrival.Resize(*rt, kRestingSize, kSettleSeconds);
    // A second way to bring up the name, besides reaching the centre, whichever comes first.
    if (rt->Size().x <= kSettledWidth) showName = true;
}

void CardReward::ShowName() {
    namePlate.Move(*nameRt, kNamePlace, kNameSlideSeconds);
    namePlate.Resize(*nameRt, kNameSize, kNameSlideSeconds);
    showCardTimer += Time::Delta();
    if (showCardTimer < kNameShownSeconds) return;
    showName = false;
    // Ends the arrival for good: from the next frame Arrive is skipped, so the two glides don't
    // pull on the Rect at once.
    toFinalPos = true;
}

void CardReward::Leave() {
    // Worked out anew each frame in the card's own coordinates, so the card still finds a target
    // that has moved.
    const Vec2 target = rt->PositionAt(finalPos->WorldCenter());
    departure.Move(*rt, target, kLeaveSeconds);
    departure.Resize(*rt, finalPos->Size(), kLeaveSeconds);
    if (glm::distance(rt->Position(), target) <= kGoneWithin) node->Destroy();
}

void Reward::Bind(FieldReader& field) {
    field("UIIcon", UIIcon);
    field("UIAmount", UIAmount);
    field("rt", rt);
    field("backGround", backGround);
    field("bgRotateSpeed", bgRotateSpeed);
}

void Reward::SetUp(int amount, std::string icon, float moveTo_x, float moveTo_y) {
    UIIcon->SetSprite(std::move(icon));
    UIAmount->SetText(ToText(amount));
    posToMove = {moveTo_x, moveTo_y};
}

void Reward::Step() {
    const float angle = backGround->Euler().z;
    // The target is always bgRotateSpeed ahead of the present angle, 13.5 for an angle of 10, so
    // the background never arrives and keeps turning.
    backGround->SetEuler({0, 0, SmoothDamp(angle, angle + bgRotateSpeed, velocityBG, kSpinSeconds, Time::Delta())});
    glide.Move(*rt, posToMove, kRewardSeconds);
    glide.Resize(*rt, kRewardSize, kRewardSeconds);
}

}  // namespace velliora
