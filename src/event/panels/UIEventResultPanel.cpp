/*
 * Lists the customer missions as rows, refreshes them each step and can scroll to the key pass
 * tile. SettingUI builds the rows once, and ReloadData matches them by index with the event's
 * progress entries, so both lists must keep the same order. The tile registers itself with the
 * panel above it, and without it there is nothing to scroll to.
 */
#include "event/panels/UIEventResultPanel.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "event/ChristmasEventManager.h"
#include "event/panels/EventTexts.h"
#include "event/panels/UIEventCheckPoint.h"
#include "ui/PanelTools.h"

namespace velliora {

namespace {

std::string TimeLine(const ChristmasEventManager& event) {
    if (event.IsHasEvent()) return EventCountdown(event);
    // Only an incoming event joins title and countdown; a running one shows the time alone and a
    // closed one the title alone.
    return event.IsInCommingEvent() ? EventTitle(event) + ": " + EventCountdown(event) : EventTitle(event);
}

}  // namespace

REGISTER_BEHAVIOUR(UIEventNotice);
REGISTER_BEHAVIOUR(UIEventResultPanel);

void UIEventNotice::Bind(FieldReader& field) {
    field("txtCountKey", txtCountKey);
    field("transformImgKey", transformImgKey);
}

void UIEventNotice::OnCreate() {
    // Does nothing when the tile is used outside a result panel.
    if (auto* list = node->GetInParents<UIEventResultPanel>()) list->SetNoticePanel(this);
}

void UIEventNotice::ChangeTxtCountKey() {
    txtCountKey->SetText(FormatText("<color=yellow>{0}/1</color>", ChristmasEvent().GetEventPassKey() ? 1 : 0));
}

void UIEventResultPanel::Bind(FieldReader& field) {
    field.Required("rowTemplate", rowTemplate);
    field("parents", parents);
    field("txtTimeEnd", txtTimeEnd);
    field("txtTotalCustomer", txtTotalCustomer);
    field("scroll", scroll);
    field("animMove", animMove);
}

void UIEventResultPanel::SettingUI() {
    // Rows already built are kept, so repeated calls add no duplicates.
    if (!listUiCheckPointCustomer.empty()) return;
    for (const MissionTarget& mission : ChristmasEvent().GetEventData().missionCustomers) {
        auto* row = Instantiate<UIEventCheckPoint>(rowTemplate, parents);
        row->node->name += ToText(mission.missionID);
        row->InitUI(mission.missionID);
        listUiCheckPointCustomer.push_back(row);
    }
    // Rows have just been added under the parent, so the tile is moved to stay at the end.
    if (noticePanel) noticePanel->node->BringToFront();
}

void UIEventResultPanel::Step() {
    const ChristmasEventManager& event = ChristmasEvent();
    txtTotalCustomer->SetText(ToText(event.IsHasEvent() ? event.totalCustomer : 0));
    txtTimeEnd->SetText(TimeLine(event));
    ReloadData();
}

void UIEventResultPanel::ReloadData() {
    ChristmasEventManager& event = ChristmasEvent();
    // The shorter list sets the limit, so before SettingUI has built any rows the loop does
    // nothing.
    for (std::size_t i = 0; i < std::min(event.missionCustomers.size(), listUiCheckPointCustomer.size()); ++i) {
        ChristmasEventProcess& entry = event.missionCustomers[i];
        UIEventCheckPoint& row = *listUiCheckPointCustomer[i];
        // Comes before the state, because Claimed and CanClaim then overwrite the bar with a full
        // one.
        row.ChangeProcess(static_cast<float>(event.totalCustomer));
        // Tested first, so that a mission already claimed is not offered again.
        if (entry.isClaimed) {
            row.Claimed();
        } else if (entry.IsClaimable(event.totalCustomer)) {
            row.CanClaim();
        } else {
            row.Normal();
        }
    }
}

void UIEventResultPanel::MoveScrollToNotice(std::function<void()> action) {
    // Ends a glide still under way, so two never pull at the scroll together; the action of the
    // stopped one is not called.
    StopRoutines();
    if (noticePanel) Start(GlideToNotice(std::move(action)));
}

Routine UIEventResultPanel::GlideToNotice(std::function<void()> action) {
    const Vec2 start = scroll->content->Position();
    const float noticeX = noticePanel->node->Origin().x + noticePanel->node->Position().x;
    // The content moves opposite to the tile: with a view 800 wide and the tile at 1000, the
    // target is 400 - 1000 = -600.
    const Vec2 target{scroll->GetRect().Size().x / 2 - noticeX, 0};
    for (float time = 0; time < animMove.End(); time += Time::Delta()) {
        scroll->ScrollTo(start + (target - start) * Clamp01(animMove.Evaluate(time)));
        co_await NextFrame();
    }
    // Frames rarely hit the curve's end exactly, so the last step sets the precise target before
    // the action runs.
    scroll->ScrollTo(target);
    if (action) action();
}

}  // namespace velliora
