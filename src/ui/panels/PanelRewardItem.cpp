/*
 * Presents a batch of rewards as cells that pop up one after another. ShowItem fits the grid to
 * their number, fills the cells at zero scale, hides the close button and starts Reveal, a
 * coroutine that grows them over time and finally brings the button back.
 */
#include "ui/panels/PanelRewardItem.h"

#include "engine/ui/Layout.h"
#include "foundation/rewards/ItemReward.h"
#include "ui/PanelTools.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIItemReward);
REGISTER_BEHAVIOUR(PanelRewardItem);

namespace {
constexpr int kCrowdedCount = 5;
constexpr float kCrowdedScale = 0.85f;
constexpr float kPopSeconds = 0.5f;
constexpr float kSecondsBetweenCells = 0.2f;
constexpr float kSecondsBeforeClose = 1;
}  // namespace

void UIItemReward::Bind(FieldReader& field) {
    field("imgIcon", imgIcon);
    field("txtTitle", txtTitle);
    field("txtDes", txtDes);
}

void UIItemReward::Setup(const ItemReward& item) {
    imgIcon->SetSprite(item.spr);
    txtTitle->SetText(item.TypeToString());
    txtDes->SetText(item.AmountToString());
}

void PanelRewardItem::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("btnClose", btnClose);
    field("rootItems", rootItems);
    field("gridLayout", gridLayout);
}

void PanelRewardItem::OnCreate() {
    UIPanel::OnCreate();
    OnTap(btnClose, SoundID::BUTTON_CLICK, this, &PanelRewardItem::OnClose);
    // SetCellSize overwrites the layout's cell, so the original is kept here; scaling from it
    // stops the 0.85 from compounding over several crowded batches.
    gridCellSize = gridLayout->cell;
}

void PanelRewardItem::ShowItem(const std::vector<ItemReward>& items, bool /*hasSkin*/) {
    const int count = static_cast<int>(items.size());
    // A Reveal still running from an earlier batch could otherwise bring the close button back too
    // early.
    StopRoutines();
    node->BringToFront();
    SetCollum(count);
    SetCellSize(count);
    // A lone reward stands in the middle, not in the first of two columns.
    gridLayout->padding.x = count == 1 ? gridCellSize.x + gridLayout->gap.x : 0;
    SetShown(btnClose, false);
    uIItemRewards = ShowRows<UIItemReward>(*rootItems, "Reward/Cell", count);
    for (int i = 0; i < count; ++i) {
        // A growth tween left from before would overwrite the zero scale set next.
        StopTweens(uIItemRewards[i]->node);
        uIItemRewards[i]->node->SetScale(0);
        uIItemRewards[i]->Setup(items[i]);
    }
    Start(Reveal());
}

void PanelRewardItem::SetCollum(int amount) {
    // Three rewards, or five and more, get three columns; four get two, which makes an even two by
    // two.
    gridLayout->columns = amount == 3 || amount >= kCrowdedCount ? 3 : 2;
    gridLayout->Invalidate();
}

void PanelRewardItem::SetCellSize(int amount) {
    gridLayout->cell = gridCellSize * (amount < kCrowdedCount ? 1 : kCrowdedScale);
    gridLayout->Invalidate();
}

Routine PanelRewardItem::Reveal() {
    for (const auto& cell : uIItemRewards) {
        Tween(cell->node).Scale(1, kPopSeconds).With(Ease::Linear);
        // The wait is shorter than the pop, so neighbouring cells overlap as they grow. Three
        // cells start at 0, 0.2 and 0.4 seconds, and the close button comes at 3 × 0.2 + 1 = 1.6.
        co_await Seconds(kSecondsBetweenCells);
    }
    co_await Seconds(kSecondsBeforeClose);
    SetShown(btnClose, true);
}

void PanelRewardItem::OnClose() {
    UIManager::instance->CloseUIPanelReward();
}

}  // namespace velliora
