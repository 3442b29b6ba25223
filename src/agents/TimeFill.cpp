/*
 * Runs a timer that fills an image: InitTime arms it, Step adds frame time while it runs, and Hide
 * stops it.
 */
#include "agents/TimeFill.h"

#include "engine/scene/Scripting.h"
#include "engine/ui/Image.h"

namespace velliora {

REGISTER_BEHAVIOUR(TimeFill);

void TimeFill::Bind(FieldReader& field) {
    field.Optional("imgFill", imgFill);
}

void TimeFill::InitTime(float time) {
    fillTime = time;
    deltaTime = 0;
    IsUpdate = true;
    if (imgFill) imgFill->SetAmount(0);
    node->SetActive(true);
}

void TimeFill::Hide() {
    IsUpdate = false;
    node->SetActive(false);
}

void TimeFill::Step() {
    if (!IsUpdate) return;
    deltaTime += Time::Delta();
    // Three of ten seconds give 0.3; a finished timer gives 1, so a zero fillTime never reaches
    // the division.
    if (imgFill) imgFill->SetAmount(IsFinish() ? 1 : deltaTime / fillTime);
}

}  // namespace velliora
