#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace velliora {

class Text;

/// One line that the player types. A tap gives it the keyboard; Enter, a tap elsewhere or hiding takes it away.
class TextField : public Widget, public ClickHandler {
public:
    Signal<> changed;

    const std::string& Value() const { return value; }
    void SetValue(std::string text);
    bool HasFocus() const { return focused; }
    void SetFocus(bool hasFocus);

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnHidden() override;
    void Step() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Type(std::string_view typed);
    void ShowValue();

    std::string value;
    int limit = 32;
    bool focused = false;
    Ref<Text> label;
    Ref<Node> placeholder;
};

}  // namespace velliora
