/*
 * Connects a node to a `Playback`, which picks the clips, and to a `NodeRig`, which applies their
 * pose. `Bind` creates the playback that all the other calls rely on, `OnCreate` adds the rig, and
 * `Step` then advances the one and applies it through the other.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Controllers.h"
#include "engine/animation/Figure.h"
#include "engine/animation/NodeRig.h"
#include "engine/animation/Playback.h"
#include "engine/scene/Scripting.h"

namespace velliora {

REGISTER_BEHAVIOUR(Animator);

Animator::Animator() = default;

Animator::~Animator() = default;

void Animator::SetBool(std::string_view parameter, bool value) {
    playback->Set(parameter, value);
}

void Animator::SetInteger(std::string_view parameter, int value) {
    playback->Set(parameter, value);
}

void Animator::SetTrigger(std::string_view parameter) {
    playback->Trigger(parameter);
}

bool Animator::GetBool(std::string_view parameter) const {
    return playback->Get(parameter) != 0;
}

void Animator::Restart() {
    playback->ClearParameters();
    playback->Stop();
}

void Animator::Play(std::string_view clip) {
    if (!playback->Play(clip)) Log::Warning("{} has no clip \"{}\" to play", node->Path(), clip);
}

void Animator::Queue(std::string_view clip) {
    if (!playback->Queue(clip)) Log::Warning("{} has no clip \"{}\" to queue", node->Path(), clip);
}

std::string_view Animator::CurrentClip() const {
    const Clip* clip = playback->Current();
    // The view points into the clip's own name, so it is valid only as long as that clip.
    return clip ? std::string_view(clip->name) : std::string_view();
}

void Animator::Bind(FieldReader& field) {
    std::string controller;
    field.Required("controller", controller);
    field("unscaledTime", unscaledTime);
    if (!Controllers::Definitions().Has(controller))
        field.Source().Fail("no controller is named \"" + controller + "\"");
    playback = std::make_unique<Playback>(Controllers::Load(controller));
}

void Animator::OnCreate() {
    // With a `Figure` there is no rig, and this class then moves no nodes itself.
    if (!node->Get<Figure>()) rig = std::make_unique<NodeRig>(*node, playback->GetController());
}

void Animator::OnShown() {
    if (!rig) return;
    // The frame may be drawn before the first step, and must not flash the rest pose.
    playback->Advance(0);
    rig->Apply(*playback);
}

void Animator::Step() {
    const auto events = playback->Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    if (rig && playback->HasMoved()) rig->Apply(*playback);
    // Raised last, so that listeners find the new pose applied and may call `Play` without
    // disturbing an advance under way.
    for (const std::string_view event : events) onEvent.Emit(event);
}

void Animator::OnHidden() {
    // Unlike `Restart`, this does not call `ClearParameters`.
    playback->Stop();
}

}  // namespace velliora
