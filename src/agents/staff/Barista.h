#pragma once

#include "agents/staff/DrinkMaker.h"

namespace velliora {

/// Brews the coffee room's drinks.
class Barista : public DrinkMaker {
public:
    void MakeCoffee(Customer& customer) { MakeDrink(customer); }

private:
    void HandOver(Customer& customer) override;
    void AskForNextOrder() override;
};

}  // namespace velliora
