#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace velliora {

class UIShopTabButton;
enum class TabName;

/// The shop's bar of tabs.
class UIShopTabGroup : public Behaviour {
public:
    std::vector<Ref<UIShopTabButton>> listTabs;
    Ref<UIShopTabButton> selectedTab;

    /// Null when no tab stands for that page.
    UIShopTabButton* GetTabButton(TabName tabName) const;
    /// A hidden tab is ignored; none at all clears the selection.
    void OnSelected(UIShopTabButton* tab, bool scroll);
    /// Deselects every tab but the selected one.
    void OnDeselected();

    void Bind(FieldReader& field) override;
    void OnFirstFrame() override;
};

}  // namespace velliora
