#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora {

class Text;

/// Fills the Text on its node from a text id, each time it is shown: `"GetGameText": {"TextID": 342}`.
class GetGameText : public Behaviour {
public:
    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override;
    void Step() override;

    int TextID = 0;
    bool isUpper = false;
    /// Follows a change of language while it is on screen.
    bool IsRunUpdate = false;

private:
    void Refresh();

    Ref<Text> label;
};

}  // namespace velliora
