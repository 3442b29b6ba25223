/*
 * Shows a tutorial character and types out its lines. Say resets the writer, reveals the text
 * frame by frame and then holds it; a held pointer shortens both parts. The text, index and timer
 * are members, so only one Say may run at a time.
 */
#include "progression/tutorials/TutorialSpeech.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Scripting.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace velliora {

REGISTER_BEHAVIOUR(TutorialSpeech);

namespace {

// Seconds.
constexpr float kTimePerCharacter = 0.06f;
constexpr float kLineHold = 2;
constexpr float kHurriedHold = 0.5f;

std::size_t NextCharacter(const std::string& utf8, std::size_t index) {
    // In UTF-8, bytes of the form 10xxxxxx continue a character. A two-byte character at index 0
    // thus moves the index to 2, and the text is never cut inside one.
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    ++index;
    while (index < utf8.size() && isContinuation(utf8[index])) ++index;
    return std::min(index, utf8.size());
}

}  // namespace

void TutorialSpeech::Bind(FieldReader& field) {
    field("characterTutGr", characterTutGr);
    field("rectMask", rectMask);
    field("rectText", rectText);
    field("txtTutorial", txtTutorial);
}

void TutorialSpeech::OnCreate() {
    Leave();
}

void TutorialSpeech::Enter(Entrance entrance) {
    if (entrance == Entrance::Either) entrance = Random::Range(0, 2) == 0 ? Entrance::Slide : Entrance::Pop;
    characterTutGr->node->SetActive(true);
    characterTutGr->SetTrigger(entrance == Entrance::Slide ? "IsShow" : "IsShow2");
}

void TutorialSpeech::Leave() {
    characterTutGr->node->SetActive(false);
}

// The line is taken by value because the routine outlives the call that starts it.
Routine TutorialSpeech::Say(std::string line) {
    AddTextWriter(std::move(line));
    while (characterIndex < textToWrite.size()) {
        ShowText();
        co_await NextFrame();
    }
    co_await Hold(kLineHold);
}

Routine TutorialSpeech::Hold(float seconds) {
    for (float delayTime = seconds; delayTime > 0; delayTime -= Time::UnscaledDelta()) {
        co_await NextFrame();
        // A press cuts the rest to half a second at most: 1.7 becomes 0.5, while 0.3 stays.
        if (Input::PointerHeld()) delayTime = std::min(delayTime, kHurriedHold);
    }
}

void TutorialSpeech::AddTextWriter(std::string text) {
    textToWrite = std::move(text);
    characterIndex = 0;
    // Zero lets the first ShowText reveal a character at once.
    timer = 0;
    txtTutorial->SetText("");
    rectText->SetHeight(rectMask->Size().y);
}

void TutorialSpeech::ShowText() {
    timer -= Time::Delta();
    if (Input::PointerHeld()) {
        characterIndex = textToWrite.size();
    } else if (timer <= 0) {
        // Adding instead of resetting carries the overshoot over, which keeps the pace even: -0.01
        // becomes 0.05.
        timer += kTimePerCharacter;
        characterIndex = NextCharacter(textToWrite, characterIndex);
    } else {
        return;
    }
    txtTutorial->SetText(std::string_view(textToWrite).substr(0, characterIndex));
    // The text stands on the box's floor, so a long line scrolls up and out.
    rectText->SetHeight(std::max(txtTutorial->PreferredHeight(), rectMask->Size().y));
}

}  // namespace velliora
