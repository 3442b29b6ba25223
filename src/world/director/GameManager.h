#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/time/DateTime.h"
#include "world/director/Arrivals.h"
#include "world/director/CardRates.h"
#include "world/director/Economy.h"
#include "world/director/ProfitEstimates.h"
#include "world/director/RewardDispatcher.h"
#include "world/director/RoomDirectory.h"
#include "world/director/RoomPicker.h"

namespace velliora {

class AdBoostManager;
class CardManager;
class ChristmasEventManager;
class CustomTimeManager;
class MarketingManager;
class NegotiationManager;
enum class StaffID;

/// The director of a world scene, and the one door to the restaurant for everything else. Each base class holds one
/// concern; this class keeps them in step: start-up, the frame, building, closing time, pauses and travel.
class GameManager : public Behaviour,
                    public RoomDirectory,
                    public CardRates,
                    public Economy,
                    public ProfitEstimates,
                    public Arrivals,
                    public RoomPicker,
                    public RewardDispatcher {
public:
    static inline Ref<GameManager> instance;

    GameManager();

    // The profile owns these, and outlives every scene.
    CustomTimeManager* timeManager = nullptr;
    AdBoostManager* boostManager = nullptr;
    MarketingManager* marketingManager = nullptr;
    CardManager* cardManager = nullptr;
    NegotiationManager* negotiationManager = nullptr;
    ChristmasEventManager* _ChristmasEventManager = nullptr;

    bool IsPauseGame = false;
    bool IsSkipSleep = false;  ///< Nobody falls asleep; it clears itself after half an hour.
    std::vector<Ref<Customer>> customersInRes;
    std::vector<Ref<Node>> _EmployeeSleeping;
    std::vector<std::string> emoji_sad;
    std::vector<std::string> emoji_funny;
    std::vector<std::string> emoji_angry;

    /// Opens a room. The caller checks and spends the price.
    void BuildRoom(RoomID buildTarget, int GroupID);
    void LoadCardRate();
    void UpdateStaffByID(StaffID staffID);
    void UpdateTimeSleep();
    void CloseRestaurant();
    void CheatTime();

    void RegisterCustomerInRes(Customer& cus);
    void UnRegisterCustomerInRes(Customer& cus);
    void RegisterEmployeeSleep(Node& employee);
    void UnRegisterEmployeeSleep(Node& employee);

    void ReloadGame();
    /// Travels to another world.
    void LoadScene(int level);

    void CheckShowRatePopup();
    bool IsRateGame() const;
    void SaveRateGame();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void Step() override;
    void OnPause(bool paused) override;

private:
    void AfterBuilding(RoomID built);
    /// Back from the background: catches the day up and pays the absence, or reloads the restaurant at night.
    void TakeTimeAway();

    DateTime lastPauseTime = DateTime::Now();
    float deltaTimeSleep = 0;
};

}  // namespace velliora
