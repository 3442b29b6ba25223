#pragma once

#include "progression/negotiation/NegotiationManager.h"

namespace velliora {

/// The stored record of the four worlds' contracts with famous guests.
class NegotiationSave {
public:
    void LoadData();
    void CountTimeAway();
    /// Contracts run in every world, wherever the player is.
    void Update();
    /// Writes the record if it is marked.
    void SaveData();
    void IsMarkChangeData() { IsChangeData = true; }
    NegotiationManager& GetNegotiationManager(int world);

    void Fields(auto& field) {
        field("negotiationManager_a", negotiationManager_a);
        field("negotiationManager_2", negotiationManager_2);
        field("negotiationManager_3", negotiationManager_3);
        field("negotiationManager_Christmas", negotiationManager_Christmas);
    }

    NegotiationManager negotiationManager_a;
    NegotiationManager negotiationManager_2;
    NegotiationManager negotiationManager_3;
    NegotiationManager negotiationManager_Christmas;

private:
    bool IsChangeData = false;
};

}  // namespace velliora
