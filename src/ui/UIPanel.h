#pragma once

#include "engine/scene/Behaviour.h"
#include "ui/UIPanelType.h"

namespace velliora {

class Rect;

/// The base of every popup panel. It sits on its template's root, enters itself in the `UIManager` and hides.
/// A panel that overrides `Bind` or `OnCreate` calls this class's first.
class UIPanel : public Behaviour {
public:
    explicit UIPanel(UIPanelType type) : panelType(type) {}

    bool isRegisterInUI = true;
    const UIPanelType panelType;

    void Bind(FieldReader& field) override;
    void OnCreate() override;

protected:
    Ref<Rect> Content;
    bool IsFixContent = false;  ///< Keeps `Content` clear of a tall phone's notch.
};

}  // namespace velliora
