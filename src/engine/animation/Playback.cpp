/*
 * Runs a controller's clips as a stack of layers, the newest on top and fading in over the older
 * ones. `Set` and `Trigger` only ask for a new choice, and the next `Advance` makes it, moves the
 * clocks and reports events. `Play` takes the choice away from the parameters until `Stop`. The
 * bottom layer always has full weight, which `Start` and `AdvanceLayers` both preserve.
 */
#include "engine/animation/Playback.h"

#include <algorithm>
#include <cmath>

namespace velliora {
namespace {

constexpr int kUnknown = -1;
constexpr std::size_t kMostLayers = 4;

/// The events in [from, to), in seconds; a clip that plays once includes its very end.
std::vector<std::string_view> EventsPassed(const Clip& clip, float from, float to) {
    std::vector<std::string_view> passed;
    for (const Clip::Event& event : clip.events) {
        float time = event.time * clip.length;
        // Carries the event into the next round. In a 2 second loop, a step from 1.9 to 2.3 finds
        // an event at 0.2, because it becomes 2.2.
        if (clip.loop && time < from) time += clip.length;
        if (time >= from && (time < to || (!clip.loop && to >= clip.length))) passed.push_back(event.name);
    }
    return passed;
}

}  // namespace

Playback::Playback(std::shared_ptr<const Controller> controller)
    : controller(std::move(controller)), values(this->controller->parameters.size()) {}

void Playback::Set(std::string_view parameter, int value) {
    const int index = IndexOf(parameter);
    if (index == kUnknown || values[index] == value) return;
    values[index] = value;
    mustChoose = true;
}

int Playback::Get(std::string_view parameter) const {
    const int index = IndexOf(parameter);
    return index == kUnknown ? 0 : values[index];
}

void Playback::Trigger(std::string_view parameter) {
    const int index = IndexOf(parameter);
    if (index == kUnknown) return;
    // Lasts until the next `Advance`, which clears it whether or not a clip used it.
    triggers.push_back(index);
    mustChoose = true;
}

bool Playback::Play(std::string_view clip) {
    const Clip* found = Find(clip);
    if (!found) return false;
    Start(found);
    queued = nullptr;
    isDirected = true;
    return true;
}

bool Playback::Queue(std::string_view clip) {
    // An unknown name also clears what was queued before.
    queued = Find(clip);
    return queued != nullptr;
}

void Playback::Stop() {
    layers.clear();
    triggers.clear();
    queued = nullptr;
    isDirected = false;
    mustChoose = true;
}

void Playback::ClearParameters() {
    std::ranges::fill(values, 0);
    mustChoose = true;
}

std::vector<std::string_view> Playback::Advance(float seconds) {
    moved = layers.empty();
    // An empty stack always comes with `mustChoose` set and `isDirected` false, so `Choose` adds a
    // layer and `layers.back()` below is valid.
    if (mustChoose && !isDirected) Choose();
    mustChoose = false;
    triggers.clear();

    // A copy, since the calls below may erase or add layers, and the events need the time before
    // the step.
    const Layer before = layers.back();
    moved = moved || layers.size() > 1 || !before.IsFinished();
    AdvanceLayers(seconds);

    // A looping clip gives way to the queued one at the end of its current round.
    const bool reachedEnd = before.IsFinished() || before.time + seconds >= before.clip->length;
    if (reachedEnd && queued) {
        Play(queued->name);
    } else if (!before.IsFinished() && layers.back().IsFinished()) {
        // Takes effect in the next `Advance`, when a triggered clip has lost its claim to go on
        // running.
        mustChoose = true;
    }
    // Otherwise a finished clip would report the events at its very end again on each step.
    if (before.IsFinished()) return {};
    return EventsPassed(*before.clip, before.time, before.time + seconds);
}

PartPose Playback::Sample(std::string_view part, const PartPose& rest) const {
    PartPose pose = rest;
    for (const Layer& layer : layers) {
        const PartPose layerPose = layer.clip ? layer.clip->Sample(part, layer.time, rest) : rest;
        // A layer at full weight replaces all below it. At weight 0.25, smoothstep mixes in about
        // 0.16 of it.
        pose = layer.weight < 1 ? PartPose::Mix(pose, layerPose, glm::smoothstep(0.0f, 1.0f, layer.weight)) : layerPose;
    }
    return pose;
}

int Playback::IndexOf(std::string_view parameter) const {
    const auto found = std::ranges::find(controller->parameters, parameter);
    return found == controller->parameters.end() ? kUnknown : static_cast<int>(found - controller->parameters.begin());
}

const Clip* Playback::Find(std::string_view name) const {
    const auto found = std::ranges::find(controller->clips, name, &Clip::name);
    return found == controller->clips.end() ? nullptr : &*found;
}

bool Playback::IsTriggered(const Clip& clip) const {
    return std::ranges::find(triggers, clip.trigger) != triggers.end();
}

bool Playback::CanPlay(const Clip& clip) const {
    const auto holds = [this](Clip::Condition condition) { return values[condition.parameter] == condition.value; };
    if (!std::ranges::all_of(clip.conditions, holds)) return false;
    // Triggers are gone after one `Advance`, so a triggered clip needs this to play to its end.
    const bool isRunning = &clip == Current() && !layers.back().IsFinished();
    return clip.trigger == Clip::kNoTrigger || IsTriggered(clip) || isRunning;
}

void Playback::Choose() {
    // The order of the clips is their priority: the first that can play wins.
    const auto found = std::ranges::find_if(controller->clips, [this](const Clip& clip) { return CanPlay(clip); });
    const Clip* chosen = found == controller->clips.end() ? nullptr : &*found;
    if (layers.empty() || chosen != Current() || (chosen && IsTriggered(*chosen))) Start(chosen);
}

void Playback::Start(const Clip* clip) {
    // With no clip to go to, the one that is left says how fast it lets go.
    const Clip* pace = clip ? clip : Current();
    const float blend = layers.empty() || !pace ? 0 : pace->blend;
    // Drops the second oldest, because the oldest is the opaque base that the others blend over.
    if (layers.size() == kMostLayers) layers.erase(layers.begin() + 1);
    layers.push_back({.clip = clip, .weight = blend > 0 ? 0.0f : 1.0f, .blend = blend});
}

void Playback::AdvanceLayers(float seconds) {
    for (Layer& layer : layers) {
        // `blend` is above 0 here, as `Start` gives full weight to a layer without one.
        if (layer.weight < 1) layer.weight = std::min(1.0f, layer.weight + seconds / layer.blend);
        if (!layer.clip) continue;
        layer.time += seconds;
        if (layer.time < layer.clip->length) continue;
        layer.time = layer.clip->loop ? std::fmod(layer.time, layer.clip->length) : layer.clip->length;
    }
    if (layers.back().weight >= 1) layers.erase(layers.begin(), layers.end() - 1);
}

}  // namespace velliora
