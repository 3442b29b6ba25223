#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Behaviour.h"

// Small aids for developers. They act only where a scene places them, and the scene "Debug" places them all.
namespace velliora {

class Text;

/// Has the descendant button of that name, if the layout has one, call `action`.
void BindButton(FieldReader& field, std::string_view name, const Object* owner, std::function<void()> action);

/// Shows the smoothed frame time in the Text on its node.
class FPSDisplay : public Behaviour {
public:
    void Step() override;

private:
    float deltaTime = 0;
};

/// Shows the application's version.
class VersionText : public Behaviour {
public:
    void Bind(FieldReader& field) override;
    void OnFirstFrame() override;

private:
    Ref<Text> m_TextVersion;
};

/// The cheat buttons' handlers. The game has no cheats, so they do nothing.
class CheatGroup : public Behaviour {
public:
    void CheatTime() {}
    void CheatCash() {}
};

/// A probe of the stored settings: A writes a value, S logs it.
class TestPlayerfeb : public Behaviour {
public:
    void Step() override;

    void setsomething();
    void getsomething();
};

}  // namespace velliora
