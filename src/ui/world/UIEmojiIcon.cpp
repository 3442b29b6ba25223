/*
 * Puts a random sprite from one of the GameManager's three mood lists on the bubble and hides its
 * node 2.5 seconds later. Each Show call restarts the timer that Step counts up, so a second mood
 * gets its full time.
 */
#include "ui/world/UIEmojiIcon.h"

#include "engine/scene/Scripting.h"
#include "engine/ui/Image.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIEmojiIcon);

namespace {
constexpr float kShowSeconds = 2.5f;
}

void UIEmojiIcon::Bind(FieldReader& field) {
    field("emoji_Icon", emoji_Icon);
}

void UIEmojiIcon::Step() {
    if (!IsShow) return;
    timeShow += Time::Delta();
    if (timeShow < kShowSeconds) return;
    IsShow = false;
    timeShow = 0;
    node->SetActive(false);
}

void UIEmojiIcon::ShowFunnyEmoji() {
    ShowOneOf(GameManager::instance->emoji_funny);
}

void UIEmojiIcon::ShowSadEmoji() {
    ShowOneOf(GameManager::instance->emoji_sad);
}

void UIEmojiIcon::ShowAngryEmoji() {
    ShowOneOf(GameManager::instance->emoji_angry);
}

void UIEmojiIcon::ShowOneOf(const std::vector<std::string>& sprites) {
    timeShow = 0;
    IsShow = true;
    // An empty list keeps the sprite that is already there, and the timer still runs.
    if (!sprites.empty()) emoji_Icon->SetSprite(Random::Pick(sprites));
}

}  // namespace velliora
