/*
 * Each call takes two customers from the pool, whose Instance must be set by then, and appends
 * them to the list.
 */
#include "minigame/customers/MNCustomerManager.h"

#include "minigame/customers/MNCustomerPool.h"
#include "minigame/customers/MinigameCustomer.h"

namespace velliora::minigame {
namespace {

constexpr int kCustomersPerCall = 2;

}  // namespace

void MNCustomerManager::CallCustomerOnStart() {
    for (int i = 0; i < kCustomersPerCall; ++i) customers.push_back(MNCustomerPool::Instance->TakeMinigameCustomer());
}

}  // namespace velliora::minigame
