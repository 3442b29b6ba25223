#pragma once

#include "agents/cars/Vehicle.h"

namespace velliora {

/// Passing traffic.
class Car : public Vehicle {
public:
    Car() : Vehicle(8) {}

    /// Shows one of its bodies and sets off from the route's first point.
    void InitCar(const std::vector<Ref<Node>>& move);

    void Bind(FieldReader& field) override;

private:
    std::vector<Ref<Node>> meshs;
};

}  // namespace velliora
