/*
 * Reads controllers from the animation library and keeps each one for sharing. `Load` turns the
 * clips of a definition into `Clip` objects in their written order, which is also their
 * precedence. Conditions and triggers name parameters, which are gathered in one list per
 * controller and referred to by index. Tracks are read after the other fields of a clip, because
 * their keys depend on whether it loops.
 */
#include "engine/animation/Controllers.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/data/Assets.h"
#include "engine/data/Fields.h"

namespace velliora {
namespace {

struct ChannelKind {
    std::string_view name;
    Track::Channel write;
    // Applied to the value on the left side of a mirrored pair. Mirroring left to right reverses x
    // and the turns about y and z, and leaves the rest alone.
    float mirrorSign = 1;
};

constexpr ChannelKind kChannels[] = {
    {"x", [](PartPose& pose, float value) { pose.offset.x = value; }, -1},
    {"y", [](PartPose& pose, float value) { pose.offset.y = value; }},
    {"z", [](PartPose& pose, float value) { pose.offset.z = value; }},
    {"rx", [](PartPose& pose, float value) { pose.turn.x = value; }},
    {"ry", [](PartPose& pose, float value) { pose.turn.y = value; }, -1},
    {"rz", [](PartPose& pose, float value) { pose.turn.z = value; }, -1},
    {"s", [](PartPose& pose, float value) { pose.scale = Vec3(value); }},
    {"sx", [](PartPose& pose, float value) { pose.scale.x = value; }},
    {"sy", [](PartPose& pose, float value) { pose.scale.y = value; }},
    {"sz", [](PartPose& pose, float value) { pose.scale.z = value; }},
    {"alpha", [](PartPose& pose, float value) { pose.alpha = value; }},
    {"show", [](PartPose& pose, float value) { pose.show = value; }},
};

std::vector<Track::Key> ReadKeys(const Data& data, bool loop) {
    // A single number is a constant: one key, whose value holds for the whole clip.
    if (!data.IsList()) return {{0, data.AsFloat()}};
    const std::vector<Data> items = data.Items();
    if (items.empty()) data.Fail("needs at least one key");

    // Keys without a time are spread evenly. Four of them stand at 0, 1/3, 2/3 and 1, or in a loop
    // at 0, 0.25, 0.5 and 0.75, which leaves the last quarter for the way back. The minimum of 1
    // avoids dividing by zero for a single key.
    const float intervals = std::max<std::size_t>(1, loop ? items.size() : items.size() - 1);
    std::vector<Track::Key> keys;
    for (const Data& item : items) {
        keys.push_back(item.IsList() ? Track::Key{item[0].AsFloat(), item[1].AsFloat()}
                                     : Track::Key{keys.size() / intervals, item.AsFloat()});
    }
    if (!std::ranges::is_sorted(keys, {}, &Track::Key::time)) data.Fail("has keys out of order");
    // Closes the loop with the first value, so that the end meets the start without a jump.
    if (loop && keys.back().time < 1) keys.push_back({1, keys.front().value});
    return keys;
}

void AddTrack(Clip& clip, const std::string& partName, Track track, float sign = 1) {
    // The sign goes in before smoothing, so that the slopes fit the mirrored values. `track` is a
    // copy, which lets the caller use its own again for the other side.
    for (Track::Key& key : track.keys) key.value *= sign;
    track.Smooth(clip.loop);
    const auto found = std::ranges::find(clip.parts, partName, &Clip::Part::name);
    Clip::Part& part = found != clip.parts.end() ? *found : clip.parts.emplace_back(Clip::Part{partName, {}});
    part.tracks.push_back(std::move(track));
}

/// `target` is "part.channel", or just a channel.
void ReadTrack(Clip& clip, const std::string& target, const Data& keys) {
    const std::size_t dot = target.rfind('.');
    std::string part = dot == std::string::npos ? "" : target.substr(0, dot);
    // Without a dot, `npos + 1` wraps to 0 and the whole target is the channel, for the part with
    // the empty name.
    const auto channel = std::ranges::find(kChannels, target.substr(dot + 1), &ChannelKind::name);
    if (channel == std::end(kChannels)) keys.Fail("names no channel");

    const Track track{channel->write, ReadKeys(keys, clip.loop)};
    if (!part.ends_with('*')) return AddTrack(clip, part, track);
    // "Arm*.rx" writes the same track to "ArmR" and "ArmL".
    part.pop_back();
    AddTrack(clip, part + 'R', track);
    AddTrack(clip, part + 'L', track, channel->mirrorSign);
}

int ParameterIndex(Controller& controller, std::string_view name) {
    auto found = std::ranges::find(controller.parameters, name);
    // New names go at the end, so the indices already stored in clips stay right.
    if (found == controller.parameters.end()) found = controller.parameters.emplace(found, name);
    return static_cast<int>(found - controller.parameters.begin());
}

/// "IsSit", "!IsSit" or "DanceType=3".
Clip::Condition ReadCondition(Controller& controller, std::string_view word, const Data& source) {
    // "!IsSit" asks for 0, "IsSit" for 1 and "DanceType=3" for 3.
    if (word.starts_with('!')) return {ParameterIndex(controller, word.substr(1)), 0};
    const std::size_t equals = word.find('=');
    int value = 1;
    if (equals != std::string_view::npos &&
        std::from_chars(word.begin() + equals + 1, word.end(), value).ec != std::errc()) {
        source.Fail("\"" + std::string(word) + "\" is no condition");
    }
    return {ParameterIndex(controller, word.substr(0, equals)), value};
}

Clip ReadClip(Controller& controller, const Data& data) {
    Clip clip;
    std::string when, on;
    Data tracks;
    std::map<std::string, float> events;
    FieldReader field(data, {});
    field("name", clip.name);
    field("when", when);
    field("on", on);
    field("length", clip.length);
    field("blend", clip.blend);
    field("loop", clip.loop);
    field("linear", clip.linear);
    field("tracks", tracks);
    field("events", events);
    field.Finish();
    if (clip.length <= 0) data.Fail("needs a length above 0");

    std::istringstream words(when);
    for (std::string word; words >> word;) clip.conditions.push_back(ReadCondition(controller, word, data));
    if (!on.empty()) clip.trigger = ParameterIndex(controller, on);
    for (const auto& [name, time] : events) clip.events.push_back({name, time});
    // The map yields events by name; playing needs them by time. Those at the same time stay in
    // order of name.
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
    if (tracks.IsNull()) return clip;
    for (const auto& [target, keys] : tracks.Members()) ReadTrack(clip, target, keys);
    return clip;
}

}  // namespace

Controllers::Controllers() : library(Assets::ReadLibrary({"animation"})) {}

void Controllers::Reread() {
    Get().library = Assets::ReadLibrary({"animation"});
    // Controllers already handed out live on through their shared pointers; only later loads see
    // the new definitions.
    Get().cache.clear();
}

std::shared_ptr<const Controller> Controllers::Load(const std::string& name) {
    // The first request creates an empty entry, which the last line fills through this reference,
    // so later requests share the same controller.
    std::shared_ptr<const Controller>& cached = Get().cache[name];
    if (cached) return cached;
    auto controller = std::make_shared<Controller>();
    for (const Data& clip : Get().library.Expand(name)["clips"].Items()) {
        controller->clips.push_back(ReadClip(*controller, clip));
    }
    return cached = std::move(controller);
}

}  // namespace velliora
