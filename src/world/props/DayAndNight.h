#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace velliora {

class Lighting;

/// Keeps the lamps burning from 20:00 to 05:59.
class LampManager : public Behaviour {
public:
    std::vector<Ref<Node>> LightLamps;
    bool isActiveLamp = false;

    void Bind(FieldReader& field) override;
    void Step() override;
};

/// Keeps the daylight on from 06:00 to 19:59.
class LightFollowTime : public Behaviour {
public:
    Ref<Lighting> lightEnviroment;

    void Bind(FieldReader& field) override;
    void Step() override;
};

}  // namespace velliora
