#pragma once

#include "engine/scene/Behaviour.h"
#include "ui/UIPanelType.h"

namespace velliora {

class Rect;

/// The base of every popup panel. It sits on its template's root, enters itself in the `UIManager` and hides.
/// A panel that overrides `Bind` or `OnCreate` calls this class's first.
///
/// A panel never holds what the game owes, since a game can be killed while it is open. What it shows as earned is
/// in the records before it opens (the absence, a chest's cards, a mission's reward), or stays there until it is
/// claimed (the tips, a finished contract); a claim and what it pays change the records in the same frame.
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
