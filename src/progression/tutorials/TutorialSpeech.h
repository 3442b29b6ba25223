#pragma once

#include <cstddef>
#include <string>

#include "engine/scene/Behaviour.h"

namespace velliora {

class Animator;
class Rect;
class Text;

/// The tutorial's character and its speech box, which types lines out. Holding a finger down hurries them.
class TutorialSpeech : public Behaviour {
public:
    enum class Entrance { Slide, Pop, Either };

    void Enter(Entrance entrance);
    void Leave();
    /// Types the line, and leaves it up for a moment.
    Routine Say(std::string line);
    /// Waits for `seconds` of real time, or less while a finger is down.
    static Routine Hold(float seconds);

    void Bind(FieldReader& field) override;
    void OnCreate() override;

private:
    void AddTextWriter(std::string text);
    void ShowText();

    Ref<Animator> characterTutGr;
    Ref<Rect> rectMask, rectText;
    Ref<Text> txtTutorial;
    std::string textToWrite;
    std::size_t characterIndex = 0;  ///< In bytes, and never inside a character.
    float timer = 0;
};

}  // namespace velliora
