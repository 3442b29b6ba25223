/*
 * Puts a bar-specific entry point on DrinkMaker's MakeDrink and overrides the two steps that
 * differ by room.
 */
#pragma once

#include "agents/staff/DrinkMaker.h"

namespace velliora {

/// Mixes the bar's cocktails.
class Bartender : public DrinkMaker {
public:
    void MakeCocktail(Customer& customer) { MakeDrink(customer); }

private:
    void HandOver(Customer& customer) override;
    void AskForNextOrder() override;
};

}  // namespace velliora
