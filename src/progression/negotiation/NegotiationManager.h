#pragma once

#include <string>
#include <vector>

#include "foundation/profile/Ranges.h"
#include "progression/negotiation/NegotiationConfig.h"

namespace velliora {

/// A signed contract with a famous guest.
struct NegotiationContract {
    int id = 0;  ///< The contract's own number.
    int negotiationID = 0;
    int time = 0;  ///< Seconds left; 0 or less when it is done.
    int profit = 0;

    void Fields(auto& field) {
        field("id", id);
        field("negotiationID", negotiationID);
        field("time", time, kSecondsLeft);  // And no longer than the guest's contract, at load.
        field("profit", profit, kCounts);
    }
};

/// One world's contracts with famous guests. They run in real time, whether or not the game is open.
class NegotiationManager {
public:
    bool IsPassTutorial = false;
    std::vector<NegotiationContract> actives;  ///< Running or unclaimed, oldest first.
    std::string timeOnlineLast;

    /// Counts the time spent away.
    void Load();
    /// The contracts run while the game is closed or in the background.
    void CountTimeAway();
    void Update();

    /// Draws the next offer and prices it by the restaurant's earnings; null when every guest is under contract.
    const NegotiationID* GetRandom();
    bool IsAvaiableNewNegotiation() const;
    const NegotiationID* GetInfoByID(int id) const;
    const NegotiationID* GetNegotiationTutorial() const;

    /// Signs the contract, unless one with that guest is still running.
    void ActiveNegotiation(const NegotiationID& negotiation);
    int GetNextID() const;

    // These take a contract's number, not a guest's id.
    int GetTimeByID(int id) const;
    void ForceDone(int ID);
    bool IsDone(int ID) const;
    /// Removes the contract. Paying its profit is the caller's business.
    void OnClaim(int ID);

    void Fields(auto& field) {
        field("IsPassTutorial", IsPassTutorial);
        field("actives", actives);
        field("timeOnlineLast", timeOnlineLast);
    }

private:
    std::vector<NegotiationID*> GetDrawPool() const;
    bool IsDuplicateNego(const NegotiationID& negotiation) const;
    bool CountDown(int seconds);

    float deltaTime = 0;
};

}  // namespace velliora
