#pragma once

#include "foundation/loading/SceneLoader.h"

namespace velliora {

/// The scene between two worlds: it loads the one that has just been selected.
class LoadScene : public SceneLoader {
public:
    void OnFirstFrame() override;
};

}  // namespace velliora
