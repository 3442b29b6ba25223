#pragma once

namespace velliora {

// What the interface and the tutorials are doing. A scene without them does none of it.

bool IsTutorialShown();
bool IsStoryRunning();
bool IsPopupOpen();

}  // namespace velliora
