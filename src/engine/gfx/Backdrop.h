#pragma once

#include <functional>
#include <optional>

#include "engine/gfx/Frame.h"
#include "engine/gfx/gl/Framebuffer.h"

namespace velliora {

/// Keeps the picture of the baked scenery, with its depth, from one frame to the next, for machines that draw with the
/// processor. A pan moves the picture and draws only the strips that it uncovers. While the scale changes, the picture
/// is stretched or shrunk to it, and only the edges that it leaves bare are drawn; once the scale holds, the picture is
/// drawn again at it, a band in each frame. At rest, the picture is drawn again with anti-aliasing, a band in each
/// frame.
class Backdrop {
public:
    /// Draws the scenery as seen through a view's `View::Matrix()`, only what may show through the given part of it.
    using Paint = std::function<void(const Mat4& view, const Mat4& window)>;

    /// The nearest view whose pixels lie on those of every other one so aligned. Frames must use it.
    static View Aligned(View view, glm::ivec2 size);

    /// The shapes or the colours inside the box have changed.
    void Disturb(const Bounds& bounds);
    /// The light has been baked anew: there is no hurry to show it.
    void Refresh() { smoothRows = 0; }
    void Forget() { kept.reset(); }

    /// Fills the target, which is not anti-aliased, and leaves it bound.
    void Draw(const Frame& frame, const gl::Framebuffer& target, const Paint& paint);

private:
    struct Job;

    /// How far the kept picture must move to serve for this frame; none if it cannot.
    std::optional<glm::ivec2> ShiftFor(const Frame& frame, glm::ivec2 size) const;
    /// Where the kept picture would lie in this frame, if it were drawn at another scale; none if it cannot serve.
    std::optional<gl::Region> ScaledFor(const Frame& frame, glm::ivec2 size) const;
    bool Mend(const Job& job, glm::ivec2 shift);
    /// Fills the target from the kept picture at another scale, and tells whether it should be kept instead.
    bool Rescale(const Job& job, const gl::Region& scaled);
    /// Draws the lowest rows of the buffer that were stretched at the scale of the view, the kept picture's, and tells
    /// whether there were any.
    bool Sharpen(const Job& job, const gl::Framebuffer& buffer, const View& seen, int rows);
    void Smooth(const Job& job, const gl::Region& region);

    std::optional<gl::Framebuffer> kept, smooth;
    View view;
    float lastSize = 0;  ///< Of the frame before, whose picture may not have been kept.
    Vec2 light{0};
    Bounds disturbed;
    int sharpRows = 0;   ///< From the bottom, drawn at the scale of the kept picture; those above were stretched.
    int smoothRows = 0;  ///< From the bottom, anti-aliased.
};

}  // namespace velliora
