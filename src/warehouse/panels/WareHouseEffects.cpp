/*
 * Runs two short effects as routines that end by deactivating their own node. PrepareAnim starts
 * the flight afresh on each call: the icon punches, hovers, follows the curves to the target and
 * punches again. ChangeFail instead takes the node's active state as its busy flag, which Show
 * clears once the banner has risen and stayed.
 */
#include "warehouse/panels/WareHouseEffects.h"

#include "engine/scene/Scripting.h"
#include "engine/ui/Text.h"

namespace velliora {

namespace {

constexpr float kChestPunch = 0.5f;
constexpr float kAppearSeconds = 0.5f;
constexpr float kHoverSeconds = 1;
constexpr float kLandSeconds = 0.2f;
constexpr float kLingerSeconds = 0.1f;

constexpr float kBannerRise = 200;  // canvas units
constexpr float kBannerRiseSeconds = 0.25f;
constexpr float kBannerStaySeconds = 2;

}  // namespace

REGISTER_BEHAVIOUR(WareHouseMaterialCompletePanel);
REGISTER_BEHAVIOUR(WareHouseFaildEffect);

void WareHouseMaterialCompletePanel::Bind(FieldReader& field) {
    field("movePositionCurve", movePositionCurve);
    field("moveNoiseCurve", moveNoiseCurve);
    field("trsMove", trsMove);
    field("trsIcon", trsIcon);
    field("magnitude", magnitude);
}

void WareHouseMaterialCompletePanel::PrepareAnim(Vec3 startPosition, Vec3 targetPosition) {
    // An earlier flight left running would move the same node, and hide it midway through the new
    // one.
    StopRoutines();
    Start(Fly(startPosition, targetPosition));
}

Routine WareHouseMaterialCompletePanel::Fly(Vec3 startPoint, Vec3 targetPoint) {
    trsMove->SetWorldPosition(startPoint);
    co_await Tween(trsIcon).PunchScale(kChestPunch, kAppearSeconds);
    co_await Seconds(kHoverSeconds);

    const Vec3 way = targetPoint - startPoint;
    // The way turned by a quarter at the same length, so the swerve grows with the distance. For a
    // way of (300, 400), a noise of 1 and a magnitude of 0.2 the offset is (-400, 300) * 0.2 =
    // (-80, 60), which is 100 units aside on a way of 500.
    const Vec3 horizontalVector{-way.y, way.x, 0};
    for (float time = 0; time < movePositionCurve.End(); time += Time::Delta()) {
        trsMove->SetWorldPosition(startPoint + way * Clamp01(movePositionCurve.Evaluate(time)) +
                                  horizontalVector * moveNoiseCurve.Evaluate(time) * magnitude);
        co_await NextFrame();
    }

    // The loop stops at the first frame past the curve's end, so its last step may fall short of
    // the target.
    trsMove->SetWorldPosition(targetPoint);
    co_await Tween(trsIcon).PunchScale(kChestPunch, kLandSeconds);
    co_await Seconds(kLingerSeconds);
    node->SetActive(false);
}

void WareHouseFaildEffect::Bind(FieldReader& field) {
    field("banner", banner);
    field("txtFail", txtFail);
}

void WareHouseFaildEffect::ChangeFail(const std::string& failWhat) {
    if (node->IsActive()) return;
    txtFail->SetText(failWhat);
    node->SetActive(true);
    Start(Show());
}

Routine WareHouseFaildEffect::Show() {
    banner->SetPosition(kUp * -kBannerRise);
    co_await Tween(banner).MoveY(0, kBannerRiseSeconds);
    co_await Seconds(kBannerStaySeconds);
    node->SetActive(false);
}

}  // namespace velliora
