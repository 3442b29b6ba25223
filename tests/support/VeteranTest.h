#pragma once

#include "support/WorldTest.h"

namespace velliora {

/// A player some days in, with something in every stored record and every kind of timer running.
class VeteranTest : public WorldTest {
protected:
    static constexpr int kGems = 770;
    static constexpr int kCard = 4;
    static constexpr int kOutfit = 17;
    static constexpr int kQuest = 1;
    static constexpr int kGameDay = 9;
    static constexpr int kEventGuests = 25;
    static constexpr int kWarehouseChests = 2;
    static constexpr const char* kPayment = "an old payment";

    /// Plays that far, ends up in `world`, and quits.
    void MakeSave(int world = 1);
    /// Opens each panel that shows stored state, and lets it draw itself up.
    void OpenEveryPanel();
    /// Fails unless the restaurant's clock reads as a time of day and is running.
    void ExpectClockRuns();
};

}  // namespace velliora
