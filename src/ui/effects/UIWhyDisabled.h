#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora {

class Button;

/// Shows its children, which give the reason, while the button above it is disabled.
class UIWhyDisabled : public Behaviour {
public:
    void OnCreate() override;
    void LateStep() override;

private:
    Ref<Button> button;
};

}  // namespace velliora
