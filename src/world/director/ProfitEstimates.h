#pragma once

namespace velliora {

class RoomDirectory;
enum class ItemType;
struct CardRates;

/// What the restaurant would earn in a span of time. It prices absences, ads, time skips, contracts and chests.
class ProfitEstimates {
public:
    ProfitEstimates(const RoomDirectory& rooms, const CardRates& rates) : rooms(rooms), rates(rates) {}

    float offlineProfit = 0;
    int freeCashRate = kLeastFreeCashRate;
    float cashRateTime = 60;  ///< Seconds since free cash was last claimed.

    // Each for `time` seconds, before the finance rate.
    float CalculateProfitFood(int time) const;
    float CalculateProfitRestroom(int time) const;
    float CalculateProfitBar(int time) const;
    float CalculateProfitCoffee(int time) const;

    /// Works out what the absence earned, pays it, and offers the bonuses on it.
    void CalculateProfitOffline();
    float GetOfflineProfit() const { return offlineProfit; }
    int GetTotalCustomerOffline() const;
    int GetTotalReputationOffline() const;

    /// For `time` minutes.
    int GetCashProfit(int time) const;
    int GetFreeCashAdsProfit() const;
    void IncreaseFreeCashRate();
    void ResetFreeCashRate();
    static int GetFreeGemAdsProfit();
    int GetRewardValueForWareHouse(ItemType itemType) const;

private:
    static constexpr int kLeastFreeCashRate = 15;
    static constexpr int kMostFreeCashRate = 18;

    int CustomerPerTurn() const;
    float AllRoomsProfit(int time) const;

    const RoomDirectory& rooms;
    const CardRates& rates;
};

}  // namespace velliora
