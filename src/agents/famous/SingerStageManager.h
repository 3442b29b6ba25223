#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora {

/// Marks where the singer stands, facing which way.
class SingerStageManager : public Behaviour {
public:
    static inline Ref<SingerStageManager> instance;

    void Bind(FieldReader& field) override;
    void OnCreate() override { instance = this; }

    Ref<Node> defaultSingerPos;
};

}  // namespace velliora
