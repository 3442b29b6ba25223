/*
 * Hands queued dust to free cleaners and lowers the income rate while the dust outgrows the staff.
 * New dust, a freed cleaner and a staff refresh all lead to CallCleaner, which takes spots from
 * the front of the queue. Step recomputes ProfitReduceRate from that same queue, and Payment
 * applies it.
 */
#include "world/managers/CleanManager.h"

#include "agents/Surroundings.h"
#include "agents/staff/Cleaner.h"
#include "engine/scene/Scripting.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "ui/UIManager.h"
#include "world/director/GameManager.h"
#include "world/managers/AllRoomManager.h"
#include "world/managers/Dust.h"
#include "world/managers/Service.h"

namespace velliora {

REGISTER_BEHAVIOUR(CleanManager);

namespace {

constexpr int kSpotsPerCleaner = 5;
// A payment of 10 becomes 8 while the place is dirty.
constexpr float kDirtyRate = 0.8f;

}  // namespace

void CleanManager::OnCreate() {
    instance = this;
    roomController = node->Get<IRoomController>();
    staffSetting = roomController->GetStaffSetting();
    AllRoomManager::instance->_CleanManager = this;
}

void CleanManager::Step() {
    const int hired = staffSetting->GetTotalStaffCurrent();
    // With two of four cleaners hired, 10 waiting spots are still fine and 11 are too many; with
    // none hired, one spot is enough. A full staff is never penalised, however much dust waits.
    const bool isDirty = hired < staffSetting->GetTotalStaff() &&
                         std::ssize(dustNeedClean) > kSpotsPerCleaner * hired && roomController->IsUnlocked();
    ProfitReduceRate = isDirty ? kDirtyRate : 1;
    if (UIManager::instance) UIManager::instance->ShowPanelWarningCleaner(isDirty);
}

void CleanManager::AddDust(Dust& dust) {
    dustNeedClean.push_back(&dust);
    OnCheckWork();
}

void CleanManager::RemoveDust(Dust& dust) {
    // Does nothing for dust that CallCleaner has already handed out.
    std::erase_if(dustNeedClean, [&](const Dust* queued) { return queued == &dust; });
}

void CleanManager::OnCheckWork() {
    // While the restaurant is closed, dust that arrives just stays queued.
    if (!IsRestaurantClosed()) CallCleaner();
}

void CleanManager::CallCleaner() {
    for (Cleaner* cleaner : HireCleaner) {
        if (dustNeedClean.empty()) return;
        // The spot leaves the queue as it is assigned, so no second cleaner gets it and it no
        // longer counts towards the limit in Step.
        if (cleaner && cleaner->isFree) cleaner->OnSetupCleanDust(*PopFront(dustNeedClean));
    }
}

float CleanManager::GetCleanTime() const {
    return roomController->GetTimeServiceCurrent() * GameManager::instance->cleanerWorkTimeRate;
}

void CleanManager::Payment(Cleaner& cleaner) {
    const GameManager& game = *GameManager::instance;
    float amount = game.GetTotalIncomeRate() * roomController->GetTotalMoneyEarn() * ProfitReduceRate;
    cleaner.CalculateSkinBuffIncome(amount);
    TakePayment(amount);
    ProfileManager::PlayerData().AddTipCleaner(amount * game.tipBaseRate * game.tipCleanerRateCard);
}

void CleanManager::UpdateStaffList() {
    RefreshWorkers(HireCleaner, *staffSetting);
    CallCleaner();
}

void CleanManager::CloseRestaurant() {
    // The dust queue is left as it is, so leftover spots still count in Step.
    for (Cleaner* cleaner : HireCleaner) {
        if (cleaner && cleaner->isFree) cleaner->ForceOutRestaurant(false);
    }
}

}  // namespace velliora
