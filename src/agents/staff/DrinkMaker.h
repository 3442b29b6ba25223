#pragma once

#include "agents/staff/BaseStaff.h"

namespace velliora {

class Customer;

/// Makes one drink at a time on its post, and is paid the drink's own value.
class DrinkMaker : public BaseStaff {
public:
    void PaymentDrinkOrder();

    void ForceOutRestaurant(bool isImmediately) override;
    void OnIdleStart() override;

    Ref<Customer> customerOrder;

protected:
    void MakeDrink(Customer& customer);

private:
    Routine Mix(float timeMakingFood);
    virtual void HandOver(Customer& customer) = 0;
    virtual void AskForNextOrder() = 0;
};

}  // namespace velliora
