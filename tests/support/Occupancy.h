#pragma once

#include <string>
#include <vector>

namespace velliora {

class ICustomer;

/// Whoever holds a seat, a stall, a dance spot or a desk, once for each place held.
std::vector<const ICustomer*> PlaceHolders();

/// The names of all that is in use and ought to be free after closing: places, sinks, queues and head counts.
std::vector<std::string> WhatIsHeld();

}  // namespace velliora
