#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace velliora {

struct Bitmap;

/// An OpenGL ES 3.0 context, current for as long as this object lives, and the window that it draws to.
class Window {
public:
    /// A resizable window, shrunk if the display is too small for it. Throws when there is no display.
    static Window Open(const std::string& title, glm::ivec2 size);
    /// A context that needs no display.
    static Window Offscreen();

    /// In pixels.
    glm::ivec2 Size() const;
    bool IsMinimised() const;
    void SetIcon(const Bitmap& icon);
    void Present();

private:
    /// Keeps SDL's video system running.
    struct Video {
        explicit Video(const char* driver);
        Video(const Video&) = delete;
        ~Video();
    };

    Window(std::unique_ptr<Video> video, const std::string& title, glm::ivec2 size, unsigned flags);

    std::unique_ptr<Video> video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace velliora
