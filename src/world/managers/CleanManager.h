#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace velliora {

class BaseStaffSetting;
class Cleaner;
class Dust;
class IRoomController;

/// Sends cleaners to the dust, and lowers the takings while there are too few of them for it.
class CleanManager : public Behaviour {
public:
    static inline Ref<CleanManager> instance;

    Ref<BaseStaffSetting> staffSetting;
    Ref<IRoomController> roomController;
    std::deque<Ref<Dust>> dustNeedClean;
    std::vector<Ref<Cleaner>> HireCleaner;
    float ProfitReduceRate = 1;

    void AddDust(Dust& dust);
    void RemoveDust(Dust& dust);
    /// A cleaner has become free.
    void OnCheckWork();
    float GetCleanTime() const;
    void Payment(Cleaner& cleaner);
    void UpdateStaffList();
    /// A cleaner who is wiping finishes first.
    void CloseRestaurant();

    void OnCreate() override;
    void Step() override;

private:
    void CallCleaner();
};

}  // namespace velliora
