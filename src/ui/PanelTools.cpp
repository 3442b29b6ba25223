/*
 * Gives panels shared helpers for sounds, visibility, reusable rows and the shape of the screen.
 */
#include "ui/PanelTools.h"

#include "engine/input/Input.h"
#include "foundation/sound/SoundManager.h"

namespace velliora {

void PlayEffect(SoundID sound) {
    if (SoundManager::instance) SoundManager::instance->PlaySoundEffect(sound);
}

void SetShown(Node* node, bool isShown) {
    if (node) node->SetActive(isShown);
}

void SetShown(Behaviour* widget, bool isShown) {
    if (widget) widget->node->SetActive(isShown);
}

std::vector<Node*> ShowChildren(Node& root, std::string_view templateName, int count) {
    while (root.ChildCount() < count) Instantiate(templateName, &root);
    // Taken after the loop, so that the list includes the new children.
    std::vector<Node*> children = root.Children();
    // Surplus children are hidden and kept for reuse: with five children and a count of 3, the
    // last two are hidden and three are returned.
    for (int i = 0; i < root.ChildCount(); ++i) children[i]->SetActive(i < count);
    children.resize(count);
    return children;
}

bool IsTallScreen() {
    constexpr double kTallRatio = 1.87;
    const Vec2 screen = Input::ScreenSize();
    // 2340 by 1080 gives 2.17 and is tall; 1920 by 1080 gives 1.78 and is not.
    return screen.y / screen.x >= kTallRatio;
}

}  // namespace velliora
