#pragma once

#include <string>

namespace velliora {

class ChristmasEventManager;

/// Says whether the event is running, on its way or closed.
const std::string& EventTitle(const ChristmasEventManager& event);
/// The time until it ends or, before that, until it starts; empty once it is closed.
std::string EventCountdown(const ChristmasEventManager& event);

}  // namespace velliora
