/*
 * Declares the screen's two buttons and the click handlers that are connected to them on the first
 * frame.
 */
#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora {
class Button;
}

namespace velliora::minigame {

/// The screen before play.
class MNStartUI : public Behaviour {
public:
    void OnStartMiniGame();
    void OnWatchBonusAds();

    void Bind(FieldReader& field) override;
    void OnFirstFrame() override;

private:
    Ref<Button> startBtn, bonusAdsBtn;
};

}  // namespace velliora::minigame
