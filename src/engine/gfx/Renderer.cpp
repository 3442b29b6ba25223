#include "engine/gfx/Renderer.h"

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/gfx/Icons.h"
#include "engine/gfx/WorldPainter.h"
#include "engine/gfx/gl/State.h"
#include "engine/input/Input.h"
#include "engine/model/Models.h"
#include "engine/rehearsal/Rehearsal.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/SettingUp.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasPass.h"

namespace velliora {
namespace {

constexpr int kUnseenFrames = 4;
constexpr int kLongestHold = 15;  // frames for which a new scene may keep the last picture on screen

}  // namespace

struct Renderer::Parts {
    const gl::Framebuffer& Compose(bool atBest, gl::DrawCount& count) {
        const glm::ivec2 size = Input::ScreenSize();
        Frame frame = CaptureScene();
        // A new scene is drawn before its first-frame hooks have run, with labels still blank and buttons still to
        // be hidden, and its sprites take a few frames to paint. A player takes buttons without their icons for a
        // broken screen, so the last picture stays until the scene has started and one frame of it is whole.
        if (shownScene != Scenes::Root()) {
            shownScene = Scenes::Root();
            switchedIn = target.HasPicture(size) ? std::optional(Time::Frame()) : std::nullopt;
        }
        const std::int64_t framesIn = switchedIn ? Time::Frame() - *switchedIn : 0;
        canvas.Prepare(size, icons, atBest || framesIn >= kLongestHold);
        const bool isSetUp = !SettingUp::IsUnderWay() || framesIn >= kLongestHold;
        if (switchedIn && framesIn > 0 && canvas.IsWhole() && isSetUp) switchedIn.reset();
        const bool isHeld = switchedIn && !atBest;
        DropHiddenMovers(frame, size);
        if (Frame* ahead = frame.props.empty() ? Foresee() : nullptr) {
            Rehearse(*ahead, size);
        } else {
            world.Update(frame, atBest ? Scenery::Pace::Wait : Scenery::Pace::Live);
        }
        if (isHeld) return target.Picture();

        if (frame.props.empty() || canvas.Hides({Vec2(0), size})) {
            target.Begin(size, false).Clear(frame.background);
        } else {
            DrawWorld(frame, size, atBest, count);
        }
        const gl::Framebuffer& picture = target.Resolve();
        gl::SetMode(gl::Mode::Overlay);
        canvas.Draw(count);
        return picture;
    }

    void DropHiddenMovers(Frame& frame, Vec2 size) const {
        if (!frame.view.orthographic) return;
        const Mat4 viewMatrix = frame.view.Matrix();
        std::erase_if(frame.props, [&](const Prop& prop) {
            if (!prop.moving) return false;
            const Bounds& own = prop.model->bounds;
            const Bounds seen =
                Transformed({own.min - Prop::kLimbReach, own.max + Prop::kLimbReach}, viewMatrix * prop.matrix);
            return canvas.Hides({(Vec2(seen.min) + 1.0f) / 2.0f * size, (Vec2(seen.max) + 1.0f) / 2.0f * size});
        });
    }

    /// A graphics card draws and anti-aliases everything for next to nothing; a processor has to be spared.
    void DrawWorld(Frame& frame, glm::ivec2 size, bool atBest, gl::DrawCount& count) {
        if (atBest || !isSoftware) return world.Draw(frame, target.Begin(size, true), count);
        frame.view = Backdrop::Aligned(frame.view, size);
        world.DrawSparingly(frame, target.Begin(size, false), count);
    }

    /// The first frame of the scene that is being prepared, once its models are built.
    Frame* Foresee() {
        Node* scene = Rehearsal::Dressed();
        if (!scene) foreseen.reset();
        if (scene && rehearsed != scene) {
            rehearsed = scene;
            foreseen.reset();
            Models::DropUnused(Rehearsal::Get().palette);
            foresight = CaptureAhead(*scene, Rehearsal::Get().palette);
        }
        if (scene && foresight.valid() && foresight.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            foreseen = foresight.get();
        }
        return foreseen ? &*foreseen : nullptr;
    }

    /// Bakes a frame to come, and then draws it unseen for a while: a driver finishes its shaders at their first use.
    void Rehearse(Frame& frame, glm::ivec2 size) {
        world.Update(frame, Scenery::Pace::Ahead);
        if (world.HasNewBake()) {
            unseenFramesLeft = kUnseenFrames;
        } else if (unseenFramesLeft > 0) {
            --unseenFramesLeft;
            gl::DrawCount unseen;
            DrawWorld(frame, size, false, unseen);
        }
    }

    WorldPainter world;
    Icons icons{world.Movers()};
    CanvasPass canvas;
    Target target;
    const bool isSoftware = gl::IsSoftware();

    Ref<Node> shownScene;
    std::optional<std::int64_t> switchedIn;  ///< The frame in which the scene came, while it is not shown yet.
    Ref<Node> rehearsed;
    std::future<Frame> foresight;
    std::optional<Frame> foreseen;
    int unseenFramesLeft = 0;
};

Renderer::Renderer() : parts(std::make_unique<Parts>()) {}

Renderer::~Renderer() = default;

gl::DrawCount Renderer::Draw() {
    gl::DrawCount count;
    parts->Compose(false, count);
    gl::Finish();
    return count;
}

void Renderer::DrawToWindow() {
    gl::DrawCount count;
    parts->Compose(false, count).CopyToWindow();
}

Bitmap Renderer::Snapshot() {
    gl::DrawCount count;
    return parts->Compose(false, count).Read();
}

Bitmap Renderer::Screenshot() {
    gl::DrawCount count;
    return parts->Compose(true, count).Read();
}

Bitmap Renderer::Icon(const ModelKey& key, int side) {
    return parts->icons.Picture(key, side);
}

}  // namespace velliora
