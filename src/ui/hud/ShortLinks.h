#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora {

class Button;
class IRoomController;

/// The strip that leads to a sleeping worker and, now and then, offers to keep everybody awake.
class UIShortLinkToEmployeesSleep : public Behaviour {
public:
    void OnGoToEmployee();

    void OnCreate() override;

private:
    int count = 0;
};

/// The strips that lead to the staff tab of a room that is short of hands.
class UIShortLinkToStaffHire : public Behaviour {
public:
    void OnGoToHireCleaner();
    void OnGoToHireChef();
    void OnGoToHireWaiter();
    void ShowPanelRoomInfo(IRoomController& room);

    void Bind(FieldReader& field) override;
    void OnCreate() override;

private:
    Ref<Button> panelWarningChef, panelWarningWaiter, panelWarningCleaner;
};

}  // namespace velliora
