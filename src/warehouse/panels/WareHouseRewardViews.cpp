/*
 * Shows a reward on its way and then at rest. InitPanel starts a chain in which each step begins
 * the next: Grow, Shine by way of Setting, the flight of previewMove, and Land, which hides the
 * panel and calls actionDone. The slot waits apart from this until its InitData sets the contents
 * and plays Arrive.
 */
#include "warehouse/panels/WareHouseRewardViews.h"

#include "engine/scene/Scripting.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/rewards/ItemReward.h"
#include "ui/effects/UIObjectMove.h"

namespace velliora {

namespace {
constexpr float kSlotPunch = 0.2f;
constexpr float kGrowSeconds = 0.25f;
constexpr float kLandPunch = 0.5f;
constexpr float kLandSeconds = 0.25f;
constexpr float kRestSeconds = 1;
}  // namespace

REGISTER_BEHAVIOUR(WarehouseSlotReward);
REGISTER_BEHAVIOUR(WareHousePreviewRewardPanel);

void WarehouseSlotReward::Bind(FieldReader& field) {
    field("txtCount", txtCount);
    field("imgIcon", imgIcon);
    field("trsWrapItem", trsWrapItem);
    field("timePunch", timePunch);
    field("effectObj", effectObj);
}

void WarehouseSlotReward::InitData(const ItemReward& reward) {
    txtCount->SetText(reward.AmountToString());
    imgIcon->SetSprite(reward.spr);
    Start(Arrive());
}

Routine WarehouseSlotReward::Arrive() {
    trsWrapItem->SetActive(true);
    co_await Tween(trsWrapItem).PunchScale(kSlotPunch, timePunch);
    // Lit only once the punch has ended; OnTurnOff puts it out again.
    effectObj->SetActive(true);
}

void WarehouseSlotReward::OnTurnOff() {
    effectObj->SetActive(false);
    trsWrapItem->SetActive(false);
    node->SetActive(false);
}

void WareHousePreviewRewardPanel::Bind(FieldReader& field) {
    field("icon", icon);
    field("glassLeft", glassLeft);
    field("glassRight", glassRight);
    field("trsPreview", trsPreview);
    field("trsSpawn", trsSpawn);
    field("animGlass", animGlass);
    field("speedGlass", speedGlass);
    field("previewMove", previewMove);
    // Shine advances its clock by this factor, so at 0 or below its loop would never end.
    if (speedGlass <= 0) field.Source().Fail("speedGlass must be above 0");
}

void WareHousePreviewRewardPanel::InitPanel(const std::string& sprite, const WarehouseSlotReward& slot,
                                            std::function<void()> done) {
    // This comes first, because a chain still running from the last reward would go on to hide the
    // panel and call the new actionDone.
    ResetPanel();
    for (const Ref<Image>& image : {icon, glassLeft, glassRight}) image->SetSprite(sprite);
    actionDone = std::move(done);
    trsPreview->SetWorldPosition(trsSpawn->WorldPosition());
    previewMove->PrepareToMove(trsSpawn, slot.node);
    Start(Grow());
}

void WareHousePreviewRewardPanel::Setting() {
    Start(Shine());
}

void WareHousePreviewRewardPanel::ResetPanel() {
    StopRoutines();
    StopTweens(trsPreview);
    glassLeft->SetAmount(0);
    glassRight->SetAmount(0);
}

Routine WareHousePreviewRewardPanel::Grow() {
    trsPreview->SetScale(0);
    co_await Tween(trsPreview).Scale(1, kGrowSeconds).With(Ease::OutBack);
    Setting();
}

Routine WareHousePreviewRewardPanel::Shine() {
    // Two passes over one curve: glassLeft reads it forwards, then glassRight reads it from time 1
    // downwards, which mirrors it if it ends at 1. With such a curve and a speedGlass of 2, each
    // pass lasts half a second.
    for (const bool isLeaving : {false, true}) {
        Image& glass = isLeaving ? *glassRight : *glassLeft;
        for (float time = 0; time < animGlass.End(); time += Time::Delta() * speedGlass) {
            glass.SetAmount(animGlass.Evaluate(isLeaving ? 1 - time : time));
            co_await NextFrame();
        }
        // The frames need not land on the curve's end, so the glass is cleared before the next
        // step begins.
        glass.SetAmount(0);
    }
    previewMove->StartMove([this] { Start(Land()); });
}

Routine WareHousePreviewRewardPanel::Land() {
    co_await Tween(trsPreview).PunchScale(kLandPunch, kLandSeconds);
    co_await Seconds(kRestSeconds);
    // Hidden before the call, so that a callback which shows the panel again is not undone.
    node->SetActive(false);
    actionDone();
}

}  // namespace velliora
