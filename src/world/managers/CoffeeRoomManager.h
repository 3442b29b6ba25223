/*
 * Declares the coffee room's manager, in which ordering a barista and finishing a coffee both lead
 * to ServeNext, so that the queue moves on.
 */
#pragma once

#include <vector>

#include "world/managers/DrinkRoomManager.h"

namespace velliora {

class Barista;

/// The coffee room, a guest's last stop.
class CoffeeRoomManager : public DrinkRoomManager {
public:
    static inline Ref<CoffeeRoomManager> instance;

    std::vector<Ref<Barista>> BaristaList;

    void OrderBarista() { ServeNext(); }
    void OnFinishMakeCoffee() { ServeNext(); }
    void UpdateStaffList();
    void CloseRestaurant();

    void OnCreate() override;

private:
    bool StartDrink(Customer& customer) override;
};

}  // namespace velliora
