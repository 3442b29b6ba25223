#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Scripting.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "foundation/numbers/BigNumber.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "foundation/sound/SoundID.h"
#include "foundation/text/GameText.h"
#include "ui/UIManager.h"

namespace velliora {

// What the .cpp file of a panel usually needs.

void PlayEffect(SoundID sound);

/// Both leave an absent widget alone.
void SetShown(Node* node, bool isShown);
void SetShown(Behaviour* widget, bool isShown);

/// Has a tap play a sound and then act: `OnTap(btnClose, SoundID::BUTTON_CLICK, this, &Panel::OnClose)`.
template <class Owner, class Action>
void OnTap(Button* button, SoundID sound, Owner* owner, Action action) {
    button->clicked.Connect(owner, [sound] { PlayEffect(sound); });
    button->clicked.Connect(owner, std::move(action));
}

/// Shows the first `count` children of `root` and hides the rest, making more from a template as needed.
std::vector<Node*> ShowChildren(Node& root, std::string_view templateName, int count);

/// The same, returning the `T` of each.
template <class T>
std::vector<Ref<T>> ShowRows(Node& root, std::string_view templateName, int count) {
    std::vector<Ref<T>> rows;
    for (Node* row : ShowChildren(root, templateName, count)) rows.push_back(row->Get<T>());
    return rows;
}

/// Whether the screen is of the tall kind, which has a notch to keep clear of.
bool IsTallScreen();
/// How far the top of the interface comes down on such a screen, in canvas units.
inline constexpr float kNotchDrop = 120;

}  // namespace velliora
