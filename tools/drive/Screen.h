#pragma once

#include "engine/gfx/Renderer.h"
#include "engine/window/Window.h"

namespace velliora {

/// What the driver draws with. It is made at the first command that draws, so other scripts need no graphics at all.
struct Screen {
    Window context = Window::Offscreen();
    Renderer renderer;
};

}  // namespace velliora
