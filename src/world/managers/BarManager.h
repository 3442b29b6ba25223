#pragma once

#include <vector>

#include "world/managers/DrinkRoomManager.h"

namespace velliora {

class Bartender;

/// The bar, where a guest either drinks or dances.
class BarManager : public DrinkRoomManager {
public:
    static inline Ref<BarManager> instance;

    SeatList<Position> dancePositions;
    std::vector<Ref<Bartender>> BartenderList;

    /// Claims any free dance spot; null when there is none.
    std::shared_ptr<Position> GetDancePositionEmpty(Customer& customer);
    void OutDancePosition(Customer& customer);
    void OrderBartender() { ServeNext(); }
    void BartenderFinishWork() { ServeNext(); }
    void UpdateStaffList();
    void CloseRestaurant();

    void Bind(FieldReader& field) override;
    void OnCreate() override;

private:
    bool StartDrink(Customer& customer) override;
    int Capacity() const override { return positionsSetting.Count() + dancePositions.Count(); }
    float Rounded(float amount) const override;
};

}  // namespace velliora
