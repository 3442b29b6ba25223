#pragma once

#include <string>

#include "foundation/profile/Ranges.h"

namespace velliora {

struct NegotiationID;

/// The three boosts paid for with ads: double income, double reputation, and a singer who speeds the game up.
/// They run in real time, whether or not the game is open.
class AdBoostManager {
public:
    static constexpr float minuteAddValue = 10;
    static constexpr float minuteX2SpeedAddValue = 10;
    static constexpr float hourMax = 2;  ///< The cap of the finance and reputation boosts.
    /// The speed boost has no cap, but it is only sold while it is off.
    static constexpr Range<float> kBoostSeconds = SecondsUpTo(hourMax * 3600);

    bool IsPassTutorial = false;
    float remainBoostSeconds = 0;  ///< Of the finance boost.
    int singerID = 0;
    float remainBoostX2SpeedSeconds = 0;
    std::string timeOnlineLast;
    float remainBoostSeconds_Reputation = 0;

    void LoadData();
    /// A damaged record runs no boost, and its free first boost counts as taken.
    void TakeLeast() { IsPassTutorial = true; }
    /// The boosts run while the game is closed or in the background.
    void CountTimeAway();
    void SaveData();
    std::string GetJsonData() const;
    /// Counts the boosts down, and sets the game's time scale.
    void Update();

    void AddMoreTime();
    void AddMoreTime_Reputation();
    void AddMoreTimeTutorial();
    void OnAcceptX2Speed();

    /// Draws the singer for the next speed offer.
    const NegotiationID* CreatSinger();
    const NegotiationID* GetSingerActive() const;

    bool IsBoostFinanceActive() const { return remainBoostSeconds > 0; }
    bool IsBoostReputationActive() const { return remainBoostSeconds_Reputation > 0; }
    bool IsBoostSpeedActive() const { return remainBoostX2SpeedSeconds > 0; }
    bool IsFullBoostFinance() const;
    bool IsFullBoostReputation() const;

    std::string FinanceRemainTimeToString() const;
    std::string FinanceRemainTimeToString2() const;
    std::string ReputationRemainTimeToString() const;
    std::string X2SpeedRemainTimeToString() const;

    void Fields(auto& field) {
        field("IsPassTutorial", IsPassTutorial);
        field("remainBoostSeconds", remainBoostSeconds, kBoostSeconds);
        field("singerID", singerID);
        field("remainBoostX2SpeedSeconds", remainBoostX2SpeedSeconds, kBoostSeconds);
        field("timeOnlineLast", timeOnlineLast);
        field("remainBoostSeconds_Reputation", remainBoostSeconds_Reputation, kBoostSeconds);
    }

private:
    void CountDown(float seconds);
    void Write();

    bool IsChangeData = false;
};

}  // namespace velliora
