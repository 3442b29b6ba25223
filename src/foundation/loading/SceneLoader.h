#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace velliora {

class Text;

/// Loads a scene in the background, and lets it take over once a three-second bar has filled.
class SceneLoader : public Behaviour {
public:
    void Bind(FieldReader& field) override;
    void Step() override;

protected:
    void BeginLoading(std::string scene);
    /// The percentage shown. Its last step may pass 100.
    float LoadCounter() const { return loadCounter; }

private:
    static constexpr float loadTime = 3;

    Routine Load(std::string scene);

    Ref<Node> m_SliderBar;
    Ref<Text> loadedPercent;
    bool startLoad = false;
    float loadCounter = 0;
};

}  // namespace velliora
