#pragma once

#include "engine/core/Enum.h"

namespace velliora {

/// The kinds of staff. The numbers are stored.
NAMED_ENUM(StaffID, Chef, Cleaner, Waiter, Lobby_Receptioner, Bartender, Barista, Manager, EventStaff, DJ,
           Chef_Conveyor);

}  // namespace velliora
