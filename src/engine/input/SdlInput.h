#pragma once

union SDL_Event;

namespace velliora {

/// Hands a window's mouse, finger, key or text event to `Input`, and ignores any other.
void PushSdlEvent(const SDL_Event& event);

}  // namespace velliora
