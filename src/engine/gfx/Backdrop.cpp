#include "engine/gfx/Backdrop.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/gfx/Target.h"

namespace velliora {
namespace {

constexpr int kBands = 15;
constexpr int kWidestBareEdge = 20;     // as a part of the screen, beside a kept picture at another scale
constexpr int kEdgeMargin = 2;          // pixels that a shape's smoothed edge may reach beyond it
constexpr float kWidestStretch = 1.5f;  // past it, a stretched picture looks blurred

float PixelsPerUnit(const View& view, glm::ivec2 size) {
    return static_cast<float>(size.y) / (2 * view.size);
}

/// Where an orthographic view is, in pixels from the one that looks at the world's origin.
glm::ivec2 PixelOffset(const View& view, glm::ivec2 size) {
    return glm::round(Vec2(glm::conjugate(view.rotation) * view.position) * PixelsPerUnit(view, size));
}

gl::Region RegionOf(const Bounds& bounds, const View& view, glm::ivec2 size) {
    const gl::Region whole{{0, 0}, size};
    if (bounds.IsEmpty()) return {};
    if (!view.orthographic) return whole;
    const Bounds seen = Transformed(bounds, view.Matrix());
    const auto pixel = [size](Vec3 point) { return glm::ivec2((Vec2(point) + 1.0f) / 2.0f * Vec2(size)); };
    return whole.Within({pixel(seen.min) - kEdgeMargin, pixel(seen.max) + kEdgeMargin});
}

}  // namespace

/// One frame's drawing.
struct Backdrop::Job {
    void Redraw(const gl::Framebuffer& buffer, const gl::Region& region) const { Redraw(buffer, region, frame.view); }
    /// The same as seen from another view than the frame's.
    void Redraw(const gl::Framebuffer& buffer, const gl::Region& region, const View& seen) const {
        if (region.IsEmpty()) return;
        const Vec2 size = buffer.Size();
        const Vec2 middle = Vec2(region.min + region.max) / size - 1.0f;
        const Mat4 enlarge = glm::scale(Mat4(1), Vec3(size / Vec2(region.max - region.min), 1));
        buffer.Clear(frame.background, region);
        paint(seen.Matrix(), glm::translate(enlarge, Vec3(-middle, 0)) * seen.Matrix());
    }

    const Frame& frame;
    const gl::Framebuffer& target;
    const Paint& paint;
};

View Backdrop::Aligned(View view, glm::ivec2 size) {
    // Its distance does not change what such a view shows, but it would change the depths.
    if (view.orthographic) {
        view.position = view.rotation * Vec3(Vec2(PixelOffset(view, size)) / PixelsPerUnit(view, size), 0);
    }
    return view;
}

void Backdrop::Disturb(const Bounds& bounds) {
    disturbed.Include(bounds);
}

void Backdrop::Draw(const Frame& frame, const gl::Framebuffer& target, const Paint& paint) {
    const glm::ivec2 size = target.Size();
    const Job job{frame, target, paint};
    bool changed = true;
    if (const auto shift = ShiftFor(frame, size)) {
        kept->CopyWithDepthTo(target, *shift);
        changed = Mend(job, *shift);
    } else if (const auto scaled = ScaledFor(frame, size)) {
        changed = Rescale(job, *scaled);
    } else {
        if (!kept || kept->Size() != size) {
            kept.emplace(size);
            // A driver readies each kind of copy at its first use, which would otherwise fall in a pinch's first frame.
            kept->CopyScaledWithDepthTo(target, {{0, 0}, size});
            kept->CopyScaledWithDepthTo(target, {{1, 1}, size - 1});
        }
        target.Clear(frame.background);
        paint(frame.view.Matrix(), frame.view.Matrix());
        sharpRows = size.y;
        smoothRows = 0;
    }
    if (changed) {
        target.CopyWithDepthTo(*kept);
        view = frame.view;
        light = {frame.daylight, frame.lamplight};
        disturbed = {};
    }
    target.Bind();
    lastSize = frame.view.size;
}

std::optional<glm::ivec2> Backdrop::ShiftFor(const Frame& frame, glm::ivec2 size) const {
    if (!kept || kept->Size() != size || light != Vec2(frame.daylight, frame.lamplight)) return std::nullopt;
    View moved = view;
    if (view.orthographic) moved.position = frame.view.position;
    if (moved != frame.view) return std::nullopt;

    const glm::ivec2 shift = PixelOffset(view, size) - PixelOffset(frame.view, size);
    return glm::all(glm::lessThan(glm::abs(shift), size / 2)) ? std::optional(shift) : std::nullopt;
}

std::optional<gl::Region> Backdrop::ScaledFor(const Frame& frame, glm::ivec2 size) const {
    if (!kept || kept->Size() != size || light != Vec2(frame.daylight, frame.lamplight) || !view.orthographic) {
        return std::nullopt;
    }
    View moved = view;
    moved.position = frame.view.position;
    moved.size = frame.view.size;
    if (moved != frame.view) return std::nullopt;

    // A point of the kept picture moves away from the middle by the ratio of the scales, and along with the view.
    const float scale = view.size / frame.view.size;
    if (scale > kWidestStretch) return std::nullopt;
    const Vec2 middle = Vec2(size) / 2.0f;
    const Vec2 corner =
        middle * (1 - scale) + Vec2(PixelOffset(view, size)) * scale - Vec2(PixelOffset(frame.view, size));
    const gl::Region scaled{glm::ivec2(glm::round(corner)), glm::ivec2(glm::round(corner + Vec2(size) * scale))};
    // When little of it would still show, drawing the rest costs more than drawing everything.
    const gl::Region inside = gl::Region{{0, 0}, size}.Within(scaled);
    if (inside.IsEmpty()) return std::nullopt;
    const glm::ivec2 extent = inside.max - inside.min;
    return extent.x * extent.y >= size.x * size.y / 2 ? std::optional(scaled) : std::nullopt;
}

/// Brings the picture in the target up to date, and tells whether that took any drawing.
bool Backdrop::Mend(const Job& job, glm::ivec2 shift) {
    const gl::Region whole = job.target.Whole();
    const int bandRows = whole.max.y / kBands + 1;

    const gl::Region damage = RegionOf(disturbed, job.frame.view, whole.max);
    job.Redraw(job.target, damage);

    if (shift != glm::ivec2(0)) {
        for (const int axis : {0, 1}) {
            gl::Region strip = whole;
            (shift[axis] >= 0 ? strip.max : strip.min)[axis] = shift[axis] + (shift[axis] >= 0 ? 0 : whole.max[axis]);
            job.Redraw(job.target, strip);
        }
        // The rows drawn at this scale move with the picture, and those that come in below are drawn at it too.
        if (sharpRows < whole.max.y) sharpRows = std::clamp(sharpRows + shift.y, 0, whole.max.y);
        Sharpen(job, job.target, job.frame.view, bandRows);
        smoothRows = 0;
        return true;
    }
    // The picture is drawn anew at its scale before it is smoothed.
    if (Sharpen(job, job.target, job.frame.view, bandRows)) return true;

    // A highlight pulses for as long as its item is selected, so small damage cannot wait for the bands.
    const glm::ivec2 extent = damage.IsEmpty() ? glm::ivec2(0) : damage.max - damage.min;
    if (extent.x * extent.y <= 2 * bandRows * whole.max.x) {
        Smooth(job, damage);
    } else {
        smoothRows = 0;
        return true;
    }
    const gl::Region band = whole.Within({{0, smoothRows}, {whole.max.x, smoothRows + bandRows}});
    Smooth(job, band);
    smoothRows = band.max.y;
    return !damage.IsEmpty() || !band.IsEmpty();
}

bool Backdrop::Rescale(const Job& job, const gl::Region& scaled) {
    const gl::Region whole = job.target.Whole();
    // A picture shrunk again and again as the fingers move apart would be blurred by every shrink before; so the kept
    // one is drawn anew at its own scale meanwhile, a band in each frame, as at rest.
    Sharpen(job, *kept, view, whole.max.y / kBands + 1);
    kept->CopyScaledWithDepthTo(job.target, scaled);
    // The edges that a shrunk picture leaves bare: below and above it, then either side of it.
    const gl::Region inside = whole.Within(scaled);
    job.Redraw(job.target, {whole.min, {whole.max.x, inside.min.y}});
    job.Redraw(job.target, {{0, inside.max.y}, whole.max});
    job.Redraw(job.target, {{0, inside.min.y}, {inside.min.x, inside.max.y}});
    job.Redraw(job.target, {{inside.max.x, inside.min.y}, {whole.max.x, inside.max.y}});
    const gl::Region damage = RegionOf(disturbed, job.frame.view, whole.max);
    job.Redraw(job.target, damage);

    // Stretching a picture that was stretched before blurs it twice, so the same one serves while the scale changes:
    // until the edges drawn around it grow wide, something in it changes, or the scale holds.
    const glm::ivec2 bare = glm::max(inside.min, whole.max - inside.max);
    const bool holds = job.frame.view.size == lastSize;
    if (!holds && damage.IsEmpty() && glm::all(glm::lessThanEqual(bare * kWidestBareEdge, whole.max))) return false;
    sharpRows = smoothRows = 0;
    return true;
}

bool Backdrop::Sharpen(const Job& job, const gl::Framebuffer& buffer, const View& seen, int rows) {
    const gl::Region whole = buffer.Whole();
    if (sharpRows >= whole.max.y) return false;
    const gl::Region band = whole.Within({{0, sharpRows}, {whole.max.x, sharpRows + rows}});
    job.Redraw(buffer, band, seen);
    sharpRows = band.max.y;
    return true;
}

void Backdrop::Smooth(const Job& job, const gl::Region& region) {
    if (region.IsEmpty()) return;
    if (!smooth || smooth->Size() != job.target.Size()) smooth.emplace(job.target.Size(), Target::kSamples);
    job.Redraw(*smooth, region);
    smooth->CopyTo(job.target, region);
}

}  // namespace velliora
