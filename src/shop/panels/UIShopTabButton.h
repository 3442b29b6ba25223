/*
 * Declares a tab that shows its state but doesn't store it: the selected tab is kept by
 * UIShopTabGroup.
 */
#pragma once

#include <array>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Pointer.h"

namespace velliora {

class Image;
class UIShopTabGroup;
enum class TabName;

/// The tab of one shop page.
class UIShopTabButton : public Behaviour, public PressHandler {
public:
    TabName tabName{};
    // Emitted on every call of Selected or Deselected, even when the state is unchanged, so
    // listeners must cope with repeats.
    Signal<> onSelect, onDeselect;

    // Sets the first look without emitting a signal; it needs UIShopManager::instance and its
    // scroll.
    void OnInit();
    void Selected();
    void Deselected();
    void ChangeIcon(std::string sprite);
    void OnClose();
    void OnOpen();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void Step() override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void ShowLook(bool isSelected);

    std::array<Color, 2> colorsIcon;  ///< Selected, and not.
    std::string bgDeselect, bgSelect;
    Ref<Image> icon, backGround;
    Ref<Node> notify;
    Ref<UIShopTabGroup> uITabGroup;
};

}  // namespace velliora
