#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/storage/Settings.h"

namespace velliora {

class GetGameText;

/// Tells the player, from the first save that fails until one succeeds, that the progress is not being saved and why,
/// so that nobody plays an hour that is then lost. The save is tried again every second meanwhile.
class UISaveNotice : public Behaviour {
public:
    void Bind(FieldReader& field) override;
    void Step() override;

private:
    Ref<Node> box;
    Ref<GetGameText> txtWhy;
    Settings::Trouble shown = Settings::Trouble::None;
};

}  // namespace velliora
