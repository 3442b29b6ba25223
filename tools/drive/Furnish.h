#pragma once

#include <limits>

namespace velliora {

class Driver;

/// Passes every tutorial and loads that world as its record stands.
void EnterWorld(Driver& driver, int world);

/// Enters the world with every room built and staffed, and every item at `level` or its highest. It costs nothing.
void Furnish(Driver& driver, int world, int level = std::numeric_limits<int>::max());

}  // namespace velliora
