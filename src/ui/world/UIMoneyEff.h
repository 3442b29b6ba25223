#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace velliora {

class Rect;
class Text;

/// A pooled amount that rises over somebody who has paid.
class UIMoneyEff : public Behaviour {
public:
    void Show(const std::string& value, const Node& obj);
    /// Its animation ends with this.
    void Off();

    void Bind(FieldReader& field) override;
    void OnCreate() override;

private:
    Ref<Text> txtValue;
    Ref<Rect> lift;  ///< Carries the rising amount clear of what shows over the payer.
};

}  // namespace velliora
