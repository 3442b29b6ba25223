/*
 * Shows one randomly picked body of a car, if it has any, and starts it on its route.
 */
#include "agents/cars/Car.h"

#include "engine/core/Random.h"
#include "engine/scene/Template.h"

namespace velliora {

REGISTER_BEHAVIOUR(Car);

void Car::Bind(FieldReader& field) {
    Vehicle::Bind(field);
    field.Optional("meshs", meshs);
}

void Car::InitCar(const std::vector<Ref<Node>>& move) {
    // Hidden first, since a reused car may still show its last pick.
    for (const Ref<Node>& body : meshs) body->SetActive(false);
    if (!meshs.empty()) Random::Pick(meshs)->SetActive(true);
    SetOff(move);
}

}  // namespace velliora
