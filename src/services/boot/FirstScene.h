#pragma once

#include <string>

#include "foundation/loading/SceneLoader.h"

namespace velliora {

/// The boot scene's loader: it opens the selected world, counts the launch, and cues the first app-open ad.
class FirstScene : public SceneLoader {
public:
    void OnFirstFrame() override;
    void Step() override;

private:
    void CountLaunch();

    std::string m_NextScene;
    int countStart = 0;
    bool IsShowAOA = false;
};

}  // namespace velliora
