/*
 * Chooses the event's title and countdown by its state, for the HUD button and the result panel
 * alike. A running event is tested first, then an incoming one; what remains counts as closed.
 */
#include "event/panels/EventTexts.h"

#include "event/ChristmasEventManager.h"
#include "foundation/text/GameText.h"

namespace velliora {

namespace {
constexpr int kRunningText = 406;
constexpr int kIncomingText = 407;
constexpr int kClosedText = 412;
}  // namespace

const std::string& EventTitle(const ChristmasEventManager& event) {
    if (event.IsHasEvent()) return GameText::GetTextByID(kRunningText);
    return GameText::GetTextByID(event.IsInCommingEvent() ? kIncomingText : kClosedText);
}

std::string EventCountdown(const ChristmasEventManager& event) {
    if (event.IsHasEvent()) return event.RemainTimeToString();
    return event.IsInCommingEvent() ? event.RemainIncomingTimeToString() : "";
}

}  // namespace velliora
