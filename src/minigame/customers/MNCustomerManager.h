#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace velliora::minigame {

class MinigameCustomer;

/// The customers who have been called in. None ever goes home.
class MNCustomerManager {
public:
    /// Calls two more.
    void CallCustomerOnStart();

    std::vector<Ref<MinigameCustomer>> customers;
};

}  // namespace velliora::minigame
