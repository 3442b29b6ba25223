#pragma once

namespace velliora {

class Node;

/// Ten gems that burst out of a widget and fly to the HUD's gem counter. Only for show: the caller pays.
struct GemFlight {
    int spread = 100;  ///< How far they scatter, in canvas units.
    float homeSeconds = 0.5f;

    void Launch(const Node& from) const;
};

}  // namespace velliora
