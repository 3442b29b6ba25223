#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "minigame/MNCameraManager.h"
#include "minigame/MinigameDataAsset.h"
#include "minigame/customers/MNCustomerManager.h"
#include "minigame/tables/MNTablesManager.h"

namespace velliora::minigame {

class DishRunner;

/// The minigame's director: it runs the countdown, keeps the balance and the count of customers, and decides the end.
/// Nothing here is stored, so loading the scene again starts afresh.
class SimulationManager : public Behaviour {
public:
    static inline Ref<SimulationManager> Instance;

    void StartMiniGame();
    void GameOver(bool win);
    void SetGameOver(bool isOver) { gameOver = isOver; }
    bool IsGameOver() const { return gameOver; }
    /// Pays the result into the profile, in gems.
    void ClaimReward();

    // Both bonuses are granted at once, with no ad.
    void WatchAdsToGetBonus() { OnActiveWatchBonusADSSuccess(); }
    void OnActiveWatchBonusADSSuccess();
    void WatchAdsToContinue() { OnActiveWatchContinueADSSuccess(); }
    void OnActiveWatchContinueADSSuccess();

    /// Pays for one dish taken from a table.
    void CleanDishUpdate();
    /// Counts a customer who has sat down, unless the game is over.
    void AddCustomerCount();
    void AddProperty(float amount);
    /// False, and nothing is taken, when the balance is too low.
    bool SubProperty(float amount);
    /// Calls the customers that a newly opened table brings.
    void UnlockNewTable();

    float GetProperty() const { return property; }
    int GetDishCleaned() const { return dishCleaned; }
    int GetServerdCustomer() const { return totalCustomers; }
    Vec3 GetSpawnPos() const;
    const std::vector<float>& GetTableData() const { return minigameData.MNTablePrice; }
    const std::vector<MinigameCheckPoint>& GetCheckPointData() const { return minigameData.checkPoints; }
    /// Minutes and seconds with no leading zeros: "1:5".
    std::string GetTimeRemain() const;

    void Bind(FieldReader& field) override;
    void OnCreate() override { Instance = this; }
    void Step() override;

    Ref<DishRunner> dishRunner;
    MNTablesManager mnTablesManager;
    MNCustomerManager mnCustomerManager;
    MNCameraManager mnCameraManager;

private:
    void CheckProcess();
    void ZoomControl();

    float payPerDish = 0;
    Ref<Node> spawnPos;
    MinigameDataAsset minigameData;
    int totalCustomers = 0;
    float timedownCounter = 0;
    bool gameOver = false;
    bool adsWatched = false;
    int nextCheckPoint = 0;
    int dishCleaned = 0;
    float property = 0;  ///< The balance.
    int reward = 0;
};

}  // namespace velliora::minigame
