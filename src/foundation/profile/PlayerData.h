#pragma once

#include <memory>

#include "foundation/profile/ResourceSave.h"
#include "foundation/profile/WorldID.h"

namespace velliora {

class AdBoostManager;
class BoxManager;
class CardManager;
class ChristmasEventManager;
class CustomTimeManager;
class DailyRewardsManager;
class MarketingManager;
class NegotiationManager;
class NegotiationSave;
class QuestManager;
class QuestSave;
class ResearchManager;
class RewardRoomManager;
class RoomSave;
class SaleOfferManager;
class SkinManager;
class WareHouseManager;
struct StaffConfig;
template <class T>
struct BaseRoom;

/// All of the player's state: every stored record, and the feature managers that keep theirs.
/// Whatever takes no world works on the selected one.
class PlayerData {
public:
    PlayerData();
    ~PlayerData();

    void LoadData();
    /// Gives the time away to every timer that runs while the game is closed, as a launch does; the game calls it
    /// too when it comes back from the background.
    void CountTimeAway();
    /// Steps the feature managers, and saves every ten seconds.
    void Update();
    /// Writes what has changed, to be committed at the end of this frame.
    void SaveData();
    /// Writes every record that has changed since it was last written, without asking for a commit. Every commit
    /// calls it, so that none holds a record older than the others.
    void WriteChanged();

    // Worlds
    void ChangeSelectedWorld(int world);
    int GetSelectedWorld() const;
    int GetEventSelected() const;
    /// The stored value, which `UnlockWorld` reaches with the next save.
    int GetUnlockedWorld() const;
    void SaveUnlockedWorld() const;
    void UnlockWorld(int world);
    bool IsWolrdUnlocked(int world) const { return unlockedWorld >= world; }

    // Stars
    /// The upgrade progress of the unlocked restaurants, plus research.
    float GetTotalUpgradeProcess() const;
    int GetTotalStarEarned() const;
    int GetStarWorld(int world) const;
    void SaveUpgradeProcess(int process);

    // Cash and gems. These refresh the HUD.
    void AddCash(float amount);
    void ConsumeCash(float amount);
    float GetCash() const { return ResourceSave.GetCash(selectedWorld); }
    float GetCashByWorld(int world) const { return ResourceSave.GetCash(world); }
    void AddGem(int amount);
    void ConsumeGem(int amount);
    int GetGem() const { return ResourceSave.GetGem(); }

    // Tips
    void AddTipChef(float value) { ResourceSave.AddTipChef(selectedWorld, value); }
    void AddTipWaiter(float value) { ResourceSave.AddTipWaiter(selectedWorld, value); }
    void AddTipCleaner(float value) { ResourceSave.AddTipCleaner(selectedWorld, value); }
    void AddTipReception(float value) { ResourceSave.AddTipReception(selectedWorld, value); }
    int GetTipChef() const { return ResourceSave.GetTipChef(selectedWorld); }
    int GetTipWaiter() const { return ResourceSave.GetTipWaiter(selectedWorld); }
    int GetTipCleaner() const { return ResourceSave.GetTipCleaner(selectedWorld); }
    int GetTipReception() const { return ResourceSave.GetTipReception(selectedWorld); }
    int GetTotalTipProfit() const { return ResourceSave.GetTotalTipProfit(selectedWorld); }
    void ResetTipProfit() { ResourceSave.ResetTipProfit(selectedWorld); }

    // Tickets and one-time purchases
    void ConsumeTimeTravelTicket_1H(int value) { ResourceSave.ConsumeTimeSkipTicket_1H(value); }
    void ConsumeTimeTravelTicket_4H(int value) { ResourceSave.ConsumeTimeSkipTicket_4H(value); }
    void ConsumeTimeTravelTicket_24H(int value) { ResourceSave.ConsumeTimeSkipTicket_24H(value); }
    int GetTimeTravelTicket_1H() const { return ResourceSave.GetTimeSkipTicket_1H(); }
    int GetTimeTravelTicket_4H() const { return ResourceSave.GetTimeSkipTicket_4H(); }
    int GetTimeTravelTicket_24H() const { return ResourceSave.GetTimeSkipTicket_24H(); }
    void OnSaveBoughtIAPPackage(OfferID offerID) { ResourceSave.SetBought(offerID); }
    bool IsBoughtIAPPackage(OfferID offerID) const { return ResourceSave.IsBought(offerID); }

    // Rooms and staff. The record shares what it is handed; a look-up gives null for what it does not hold.
    template <class T>
    std::shared_ptr<BaseRoom<T>> GetRoomData(const BaseRoom<T>& baseRoom) const;
    template <class T>
    void SaveRoomData(const std::shared_ptr<BaseRoom<T>>& room, bool isOverideData);
    std::shared_ptr<StaffConfig> GetStaffConfigData(const StaffConfig& staffconfig) const;
    void SaveStaffData(const std::shared_ptr<StaffConfig>& staffConfig);

    // Guests and the Christmas event, whose tallies count only while it runs and the player is there.
    void IncreaseCustomerServe(int amount);
    void AddEventCashEarned(float value);
    void AddEventGemEarned(int value);
    /// Gives the Christmas world a fresh start, which goes to the disk with the next commit.
    void ResetEvent();

    QuestManager& GetQuestManager() const;
    void IsMarkChangeQuest();
    NegotiationManager& GetNegotiationManager() const;
    int GetResearchValue() const;
    CustomTimeManager& GetCustomTimeManager() const { return *timeManager; }
    AdBoostManager& GetAdBoostManager() const { return *adBoostManager; }
    MarketingManager& GetMarketingManager() const { return *marketingManager; }
    CardManager& GetCardManager() const { return *cardManager; }

    velliora::ResourceSave ResourceSave;
    const std::unique_ptr<velliora::QuestSave> QuestSave;
    const std::unique_ptr<velliora::NegotiationSave> NegotiationSave;
    const std::unique_ptr<velliora::RoomSave> RoomSave;
    const std::unique_ptr<velliora::RoomSave> RoomSave_W2;
    const std::unique_ptr<velliora::RoomSave> RoomSave_W3;
    const std::unique_ptr<velliora::RoomSave> RoomSave_Christmas;
    const std::unique_ptr<CardManager> cardManager;
    const std::unique_ptr<SaleOfferManager> limitOfferManager;
    const std::unique_ptr<BoxManager> boxManager;
    const std::unique_ptr<MarketingManager> marketingManager;
    const std::unique_ptr<AdBoostManager> adBoostManager;
    const std::unique_ptr<CustomTimeManager> timeManager;
    const std::unique_ptr<ChristmasEventManager> christmasEventManager;
    const std::unique_ptr<ResearchManager> researchManager;
    const std::unique_ptr<SkinManager> skinManager;
    const std::unique_ptr<DailyRewardsManager> dailyRewardManager;
    const std::unique_ptr<WareHouseManager> wareHouseManager;
    const std::unique_ptr<RewardRoomManager> _RewardRoomManager;
    int selectedWorld = kFirstWorld;
    int unlockedWorld = kFirstWorld;
    int servedSinceLaunch = 0;

private:
    static constexpr float capTimeSaving = 10;

    velliora::RoomSave& RoomSaveOf(int world) const;
    int TotalProgress() const;
    bool CheckInChristmasEvent() const;
    bool IsPlayingRunningEvent() const;

    float deltaTimeSaving = 0;
    bool isSaving = false;
};

}  // namespace velliora
