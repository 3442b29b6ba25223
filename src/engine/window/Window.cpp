/*
 * Opens an SDL window with an OpenGL ES 3.0 context, either on the display or hidden on the
 * offscreen driver. Both ways start the video system first, through Video, and hand it to the one
 * constructor that creates window and context. The Window then owns all three and releases them in
 * reverse order, as the context needs the window and both need the video system. Failures surface
 * as exceptions that carry SDL's error text or the hint about a missing display.
 */
#include "engine/window/Window.h"

#include <SDL.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/gfx/Bitmap.h"

namespace velliora {
namespace {

constexpr glm::ivec2 kSmallestSize{180, 320};
constexpr float kGreatestShareOfDisplay = 0.92f;
constexpr const char* kNoDisplay =
    "there is no display to open a window on: start the game from a desktop session (DISPLAY or WAYLAND_DISPLAY)";

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// With no display, SDL falls back to drivers that show nothing.
bool IsHeadless() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

glm::ivec2 FitToDisplay(glm::ivec2 size) {
    SDL_Rect display{};
    // A size that fits, or a display that cannot be measured, leaves the size as asked.
    if (SDL_GetDisplayUsableBounds(0, &display) != 0 || (size.x <= display.w && size.y <= display.h)) return size;
    const glm::vec2 room = glm::vec2(display.w, display.h) / glm::vec2(size);
    // One factor for both sides keeps the proportions: 1080 by 1920 on a usable 1920 by 1040 is
    // scaled by 0.542 * 0.92 and becomes 538 by 956.
    return glm::vec2(size) * std::min(room.x, room.y) * kGreatestShareOfDisplay;
}

}  // namespace

Window::Video::Video(const char* driver) {
    // An override outranks the SDL_VIDEODRIVER environment variable, while the default priority
    // gives way to it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, driver ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    // Only a window's event loop answers SDL's quit event, so anywhere else a signal must keep its usual effect.
    if (driver) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(driver ? "cannot draw off screen" : kNoDisplay);
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window Window::Open(const std::string& title, glm::ivec2 size) {
    auto video = std::make_unique<Video>(nullptr);
    // A driver that shows nothing is accepted when it was asked for by name; only SDL's silent
    // fallback counts as having no display.
    if (IsHeadless() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) throw std::runtime_error(kNoDisplay);

    Window opened(std::move(video), title, FitToDisplay(size), SDL_WINDOW_RESIZABLE);
    SDL_SetWindowMinimumSize(opened.window.get(), kSmallestSize.x, kSmallestSize.y);
    // Applies to the current context, so it has to follow the constructor, which creates one.
    SDL_GL_SetSwapInterval(1);
    return opened;
}

Window Window::Offscreen() {
#ifdef __SANITIZE_ADDRESS__
    // The graphics driver is unloaded without freeing what it allocated as it started.
    const __lsan::ScopedDisabler driversOwnLeaks;
#endif
    return {std::make_unique<Video>("offscreen"), "", kSmallestSize, SDL_WINDOW_HIDDEN};
}

Window::Window(std::unique_ptr<Video> video, const std::string& title, glm::ivec2 size, unsigned flags)
    : video(std::move(video)), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  flags | SDL_WINDOW_OPENGL));
    if (!window) Fail("cannot open a window");
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("the graphics driver offers no OpenGL ES 3.0");
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    // The drawable can differ from the window's size on dense displays. At least 1 each way lets
    // callers divide by it.
    return glm::max(size, 1);
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::SetIcon(const Bitmap& icon) {
    // The temporary surface lives until the call returns, which is enough because SDL keeps a copy
    // of its own.
    SDL_SetWindowIcon(window.get(), SurfaceOf(icon).get());
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

}  // namespace velliora
