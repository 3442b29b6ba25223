#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora {

class Image;

/// The progress ring over a head.
class TimeFill : public Behaviour {
public:
    void Init() { Hide(); }
    /// Shows it empty, to fill in `time` seconds.
    void InitTime(float time);
    bool IsFinish() const { return deltaTime >= fillTime; }
    void Hide();
    bool IsRunning() const { return IsUpdate; }

    void Bind(FieldReader& field) override;
    void Step() override;

private:
    Ref<Image> imgFill;
    float deltaTime = 0;
    float fillTime = 0;
    bool IsUpdate = false;
};

}  // namespace velliora
