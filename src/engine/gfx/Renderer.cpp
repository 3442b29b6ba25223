#include "engine/gfx/Renderer.h"

#include <chrono>

#include "engine/gfx/Icons.h"
#include "engine/gfx/WorldPainter.h"
#include "engine/gfx/gl/State.h"
#include "engine/input/Input.h"
#include "engine/model/Models.h"
#include "engine/ui/CanvasPass.h"

namespace velliora {
namespace {

constexpr Vec4 kBackground{0.208f, 0.169f, 0.29f, 1};
constexpr std::chrono::milliseconds kFrameBudget{14};
constexpr int kSlowFramesTolerated = 12;  // more slow frames than quick ones, lately

}  // namespace

struct Renderer::Parts {
    const gl::Framebuffer& Compose(bool atBest, gl::DrawCount& count) {
        const glm::ivec2 size = Input::ScreenSize();
        const Frame frame = CaptureScene();
        canvas.Prepare(size, icons);

        const bool antiAlias = !frame.props.empty() && (atBest || slowFrames < kSlowFramesTolerated);
        target.Begin(size, antiAlias, kBackground);
        world.Draw(frame, atBest, count);

        const gl::Framebuffer& picture = target.Resolve();
        gl::SetMode(gl::Mode::Overlay);
        canvas.Draw(count);
        return picture;
    }

    /// A graphics card anti-aliases for next to nothing, so only a software rasteriser is timed.
    const gl::Framebuffer& ComposeInTime(gl::DrawCount& count) {
        const auto start = std::chrono::steady_clock::now();
        const gl::Framebuffer& picture = Compose(false, count);
        if (isSoftware && slowFrames < kSlowFramesTolerated) {
            gl::Finish();
            slowFrames = std::max(slowFrames + (std::chrono::steady_clock::now() - start > kFrameBudget ? 1 : -1), 0);
        }
        return picture;
    }

    WorldPainter world;
    Icons icons{world.Movers()};
    CanvasPass canvas;
    Target target;
    const bool isSoftware = gl::IsSoftware();
    int slowFrames = 0;
};

Renderer::Renderer() : parts(std::make_unique<Parts>()) {}

Renderer::~Renderer() = default;

gl::DrawCount Renderer::Draw() {
    gl::DrawCount count;
    parts->ComposeInTime(count);
    gl::Finish();
    return count;
}

void Renderer::DrawToWindow() {
    gl::DrawCount count;
    parts->ComposeInTime(count).CopyToWindow();
}

Bitmap Renderer::Screenshot() {
    gl::DrawCount count;
    return parts->Compose(true, count).Read();
}

Bitmap Renderer::Icon(const ModelKey& key, int side) {
    return parts->icons.Picture(key, side);
}

}  // namespace velliora
