/*
 * Implements small developer aids that stand alone: a frame-time label, a version label, a
 * settings probe on two keys, and a helper that connects optional buttons.
 */
#include "foundation/debug/DebugTools.h"

#include "engine/core/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Scripting.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace velliora {
namespace {

constexpr float kFrameTimeSmoothing = 0.1f;
constexpr const char* kProbeKey = "test";

}  // namespace

REGISTER_BEHAVIOUR(FPSDisplay);
REGISTER_BEHAVIOUR(VersionText);
REGISTER_BEHAVIOUR(CheatGroup);
REGISTER_BEHAVIOUR(TestPlayerfeb);

void BindButton(FieldReader& field, std::string_view name, const Object* owner, std::function<void()> action) {
    Ref<Button> button;
    field.Optional(name, button);
    if (button) button->clicked.Connect(owner, std::move(action));
}

void FPSDisplay::Step() {
    // Each frame moves the average a tenth of the way to the newest time. It starts at 0, so a
    // first frame of 20 ms shows as 2.0 ms (500 fps) and climbs from there. Unscaled time keeps
    // changes of game speed out of the figure.
    deltaTime += (Time::UnscaledDelta() - deltaTime) * kFrameTimeSmoothing;
    Text* label = node->Get<Text>();
    // The check for a positive time also prevents a division by zero.
    if (label && deltaTime > 0) label->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
}

void VersionText::Bind(FieldReader& field) {
    field("m_TextVersion", m_TextVersion);
}

void VersionText::OnFirstFrame() {
    m_TextVersion->SetText(Device::Info().version);
}

void TestPlayerfeb::Step() {
    if (Input::KeyDown(Key::A)) setsomething();
    if (Input::KeyDown(Key::S)) getsomething();
}

void TestPlayerfeb::setsomething() {
    Settings::SetInt(kProbeKey, 1);
}

void TestPlayerfeb::getsomething() {
    Log::Info("{}", Settings::GetInt(kProbeKey));
}

}  // namespace velliora
