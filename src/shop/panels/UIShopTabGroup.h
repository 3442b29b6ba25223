#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora {

class UIShopTabButton;
enum class TabName;

/// The shop's bar of tabs.
class UIShopTabGroup : public Behaviour {
public:
    /// Null when no tab stands for that page.
    UIShopTabButton* GetTabButton(TabName tabName) const;
    void OnSelected(UIShopTabButton* tab, bool scroll);
};

}  // namespace velliora
