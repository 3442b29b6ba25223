/*
 * Drives the engine from a window: each pass takes the pending events, advances the engine by the
 * real time since the last frame, draws, presents and sleeps until the next frame is due. While
 * the window is minimised, the loop gives way to a slow wait for events.
 */
#include "engine/window/WindowLoop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/gfx/Renderer.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/model/Models.h"
#include "engine/window/Window.h"

namespace velliora {
namespace {

using Clock = std::chrono::steady_clock;
using RealTime = std::chrono::duration<float>;

constexpr int kIconSide = 128;
constexpr int kUsualFrameRate = 60;
constexpr int kMinimisedWaitMilliseconds = 500;

void TakeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Device::RequestQuit();
        PushSdlEvent(event);
    }
}

void PauseWhileMinimised(Engine& engine, const Window& window) {
    engine.SetPaused(true);
    while (window.IsMinimised() && !Device::IsQuitRequested()) {
        // With no event to fill, the wait leaves the event queued for TakeEvents. The timeout lets
        // a quit requested without any event be noticed too.
        SDL_WaitEventTimeout(nullptr, kMinimisedWaitMilliseconds);
        TakeEvents();
    }
    engine.SetPaused(false);
}

Clock::duration FrameLength() {
    const int rate = Device::TargetFrameRate();
    // A rate of 0 or less means that none is known, and 60 is used.
    return Clock::duration(std::chrono::seconds(1)) / (rate > 0 ? rate : kUsualFrameRate);
}

}  // namespace

void RunInWindow(Engine& engine, Window& window, const std::string& iconModel) {
    Renderer renderer;
    bool wantsIcon = Models::Has(iconModel);

    Clock::time_point due = Clock::now();
    // Gives the first frame one usual step rather than none.
    Clock::time_point lastFrame = due - FrameLength();
    for (TakeEvents(); !Device::IsQuitRequested(); TakeEvents()) {
        if (window.IsMinimised()) {
            PauseWhileMinimised(engine, window);
            // Drops the time spent minimised, which would otherwise reach the engine as one huge
            // step.
            lastFrame = Clock::now() - FrameLength();
            continue;
        }
        const Clock::time_point now = Clock::now();
        Input::SetScreenSize(window.Size());
        engine.Frame(RealTime(now - std::exchange(lastFrame, now)).count());
        renderer.DrawToWindow();
        window.Present();
        // Not before the first picture, which it would hold up.
        if (std::exchange(wantsIcon, false)) window.SetIcon(renderer.Icon({iconModel}, kIconSide));

        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + FrameLength(), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace velliora
