/*
 * Draws a chest as a set of still pictures of one model, each with the lid at its own angle, and
 * plays clips on them.
 */
#include "progression_ui/chests/ChestGraphic.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scripting.h"
#include "engine/ui/Image.h"

namespace velliora {

REGISTER_BEHAVIOUR(ChestGraphic);

void ChestGraphic::Bind(FieldReader& field) {
    field("animator", animator);
    field("frames", frames);
    field.Required("lidDegrees", lidDegrees);
    // SetSkin uses one index for both lists, so unequal lengths are refused at load.
    if (frames.size() != lidDegrees.size()) field.Source().Fail("each frame needs one angle");
}

void ChestGraphic::SetSkin(std::string_view model) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // With model "vali1" and an angle of 30 the sprite is "vali1?lid=30&staged=true".
        frames[i]->SetSprite(FormatText("{0}?lid={1}&staged=true", model, lidDegrees[i]));
    }
}

void ChestGraphic::Play(std::string_view clip) {
    animator->Play(clip);
}

}  // namespace velliora
