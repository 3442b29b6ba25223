/*
 * Runs the full-screen test ad as a countdown. Play keeps the callback and freezes game time, Step
 * counts down, and either the button or the end of the countdown leads to Close, which reports the
 * outcome.
 */
#include "platform/local/AdScreen.h"

#include <cmath>

#include "engine/scene/Scripting.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velliora::platform {

REGISTER_BEHAVIOUR(AdScreen);

void AdScreen::Bind(FieldReader& field) {
    field("txtCountdown", txtCountdown);
    field("countdownRing", countdownRing);
    field("btnCloseAd", btnCloseAd);
    field("rewardNote", rewardNote);
}

void AdScreen::Play(float seconds, bool isRewarded, std::function<void(bool)> onClosed) {
    length = secondsLeft = seconds;
    closed = std::move(onClosed);
    rewardNote->SetActive(isRewarded);
    btnCloseAd->clicked.Connect(this, [this] { Close(false); });
    Time::FreezeFor(this);
    ShowTimeLeft();
}

void AdScreen::Step() {
    if (!closed) return;
    // Unscaled, because Play has stopped game time.
    secondsLeft -= Time::UnscaledDelta();
    secondsLeft > 0 ? ShowTimeLeft() : Close(true);
}

void AdScreen::ShowTimeLeft() {
    // Rounded up, so 2.1 seconds left reads 3.
    txtCountdown->SetText(ToText(ToInt(std::ceil(secondsLeft))));
    countdownRing->SetAmount(secondsLeft / length);
}

void AdScreen::Close(bool watched) {
    node->Destroy();
    closed(watched);
}

}  // namespace velliora::platform
