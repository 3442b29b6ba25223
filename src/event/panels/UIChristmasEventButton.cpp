/*
 * Shows the event's title and countdown on a button that opens the event panel. OnCreate connects
 * the click, and each Step rewrites both texts from the current event, so a change of state
 * appears without any notification.
 */
#include "event/panels/UIChristmasEventButton.h"

#include "event/ChristmasEventManager.h"
#include "event/panels/EventTexts.h"
#include "ui/PanelTools.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIChristmasEventButton);

void UIChristmasEventButton::Bind(FieldReader& field) {
    field("btnOnEvent", btnOnEvent);
    field("txtTitleEvent", txtTitleEvent);
    field("txtTimeShow", txtTimeShow);
}

void UIChristmasEventButton::OnCreate() {
    btnOnEvent->clicked.Connect(this, &UIChristmasEventButton::OpenEventPanel);
}

void UIChristmasEventButton::OpenEventPanel() {
    UIManager::instance->ShowEventPanel();
}

void UIChristmasEventButton::SettingEventButton() {
    txtTitleEvent->SetText(EventTitle(ChristmasEvent()));
    txtTimeShow->SetText(EventCountdown(ChristmasEvent()));
}

}  // namespace velliora
