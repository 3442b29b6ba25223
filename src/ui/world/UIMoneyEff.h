#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace velliora {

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
};

}  // namespace velliora
