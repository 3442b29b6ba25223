/*
 * Declares a tab that reports pointer events to its panel and animates between a selected and a
 * resting look.
 */
#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Pointer.h"

namespace velliora {

class Image;
class PanelResearch;
class Text;
// A scoped enum has int as its underlying type by default, so this declaration is enough to pass
// it by value.
enum class GroupResearchName;

/// The tab of one group of recipes.
class ResearchTab : public Behaviour, public ClickHandler, public PressHandler {
public:
    // Makes the tab ignore the pointer; calls from code still select it.
    bool IsBlock = false;
    int index = 0;
    Signal<> onSelect, onDeselect;

    void InitData(int tabIndex, GroupResearchName tabName, PanelResearch* panel);
    void OnSelect();
    /// Shrinks, and then runs `next`.
    void OnDeselect(std::function<void()> next);
    void ActiveSelect();

    void Bind(FieldReader& field) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    Ref<PanelResearch> panelResearch;
    Ref<Text> txtName;
    Ref<Image> imgBGTab;
    Color c_Select, c_Deselect, c_NameTextSelect, c_NameTextDeSelect;
    // The follow-up given to OnDeselect, empty once it has run.
    std::function<void()> action;
    Job resizing;
};

}  // namespace velliora
