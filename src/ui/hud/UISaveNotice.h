#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/storage/Settings.h"

namespace velliora {

class GetGameText;

/// Tells the player, from the first save that fails until one succeeds, that the progress is not being saved and why,
/// so that nobody plays an hour that is then lost. The save is tried again every second meanwhile. It lives as long as
/// the game, in front of every scene and every panel, since a save fails in the loading screen, the minigame or behind
/// an offer that pops up by itself all the same.
class UISaveNotice : public Behaviour {
public:
    void Bind(FieldReader& field) override;
    void Step() override;

private:
    /// Under the HUD's top row while nothing covers the restaurant; over it while a panel is open, since the panel lies
    /// below that row; in a scene with no HUD, under its top bar.
    void Place();

    Ref<Node> box;
    Ref<GetGameText> txtWhy;
    Settings::Trouble shown = Settings::Trouble::None;
};

}  // namespace velliora
