#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

class Node;

/// The scene's daylight and lamplight; a scene without one has broad day. Where the lamps are is said by the models.
///
///     "Lighting": {"lamps": "Lamps"}
class Lighting : public Behaviour {
public:
    static inline Ref<Lighting> instance;

    /// What is seen now, from 0 to 1: both fade towards what has been asked for.
    float Daylight() const { return daylight; }
    float Lamplight() const { return lamplight; }

    void Bind(FieldReader& field) override;
    void OnShown() override;
    void LateStep() override;

    float intensity = 1;  ///< 1 is day and 0 is night.
    Ref<Node> lamps;      ///< The lamps burn while this node is shown; with none, whenever it is dark.

private:
    float daylight = 1;
    float lamplight = 0;
    bool fades = false;
};

}  // namespace velliora
