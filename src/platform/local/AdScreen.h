#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"

namespace velliora {
class Button;
class Image;
class Text;
}  // namespace velliora

namespace velliora::platform {

/// The full-screen test ad. It stops game time, counts down, and closes by itself unless the player closes it first.
class AdScreen : public Behaviour {
public:
    void Bind(FieldReader& field) override;
    void Step() override;

    /// `onClosed` hears whether it was watched to its end.
    void Play(float seconds, bool isRewarded, std::function<void(bool watched)> onClosed);

private:
    void ShowTimeLeft();
    void Close(bool watched);

    Ref<Text> txtCountdown;
    Ref<Image> countdownRing;
    Ref<Button> btnCloseAd;
    Ref<Node> rewardNote;
    float length = 0;
    float secondsLeft = 0;
    std::function<void(bool)> closed;
};

}  // namespace velliora::platform
