#pragma once

#include "engine/core/Enum.h"

namespace velliora {

/// Names a recipe. Saves and tables hold the number, so the order is fixed; the five rooms have no recipe.
NAMED_ENUM(ResearchName, HotDogs, FrenchFries, Hamburger, ChefSalad, FishAndChips, RoastBeef, BeefWellington, Tacos,
           Tortas, Enchiladas, Tamales, ChiliRellenos, Pozole, Tostadas, Sushi, Ramen, Tempura, Tonkatsu, Takoyaki,
           Soba, ShabuShabu, BigtableRoom, BarRoom, CoffeeRoom, VipRoom, ConveyorHotPotRoom, Coffee, Tea, HotChocolate,
           Smoothie, Milkshake, Lemonade, FruitJuice, Martini, Mojito, Cosmopolitan, WhiskeySour, MoscowMule,
           GinAndTonic, Daiquiri);

/// The family of a recipe.
NAMED_ENUM(ResearchType, DefaultFood, MexicoFood, JapanFood, DrinkBar, DrinkCoffee);
NAMED_ENUM(ResearchDependWorld, None, World2, World3);
NAMED_ENUM(GroupResearchName, Food, Drink, Extra);

}  // namespace velliora
