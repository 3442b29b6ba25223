#pragma once

#include <string>

namespace velliora {

class Engine;
class Window;

/// Runs an engine in a window until the player closes it or the game asks to quit: at the device's frame rate, asleep
/// between frames, and paused while minimised. `iconModel` is pictured as the window's icon, if there is such a model.
void RunInWindow(Engine& engine, Window& window, const std::string& iconModel);

}  // namespace velliora
