#pragma once

#include "engine/ui/Button.h"

namespace velliora {

/// A button that flips between on and off, and shows its child "on" or "off" to match.
class Toggle : public Button {
public:
    /// After every change, by tap or by `SetOn`.
    Signal<bool> changed;

    bool IsOn() const { return on; }
    void SetOn(bool value);

    void Bind(FieldReader& field) override;
    void OnCreate() override;

private:
    void ShowState();

    bool on = false;
};

}  // namespace velliora
