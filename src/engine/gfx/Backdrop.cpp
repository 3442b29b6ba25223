#include "engine/gfx/Backdrop.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/gfx/Target.h"

namespace velliora {
namespace {

constexpr int kBands = 15;
constexpr int kEdgeMargin = 2;  // pixels that a shape's smoothed edge may reach beyond it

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
    void Redraw(const gl::Framebuffer& buffer, const gl::Region& region) const {
        if (region.IsEmpty()) return;
        const Vec2 size = buffer.Size();
        const Vec2 middle = Vec2(region.min + region.max) / size - 1.0f;
        const Mat4 enlarge = glm::scale(Mat4(1), Vec3(size / Vec2(region.max - region.min), 1));
        buffer.Clear(frame.background, region);
        paint(glm::translate(enlarge, Vec3(-middle, 0)) * frame.view.Matrix());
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
    } else {
        if (!kept || kept->Size() != size) kept.emplace(size);
        target.Clear(frame.background);
        paint(frame.view.Matrix());
        smoothRows = 0;
    }
    if (changed) target.CopyWithDepthTo(*kept);
    target.Bind();
    view = frame.view;
    light = {frame.daylight, frame.lamplight};
    disturbed = {};
}

std::optional<glm::ivec2> Backdrop::ShiftFor(const Frame& frame, glm::ivec2 size) const {
    if (!kept || kept->Size() != size || light != Vec2(frame.daylight, frame.lamplight)) return std::nullopt;
    View moved = view;
    if (view.orthographic) moved.position = frame.view.position;
    if (moved != frame.view) return std::nullopt;

    const glm::ivec2 shift = PixelOffset(view, size) - PixelOffset(frame.view, size);
    return glm::all(glm::lessThan(glm::abs(shift), size / 2)) ? std::optional(shift) : std::nullopt;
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
        smoothRows = 0;
        return true;
    }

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

void Backdrop::Smooth(const Job& job, const gl::Region& region) {
    if (region.IsEmpty()) return;
    if (!smooth || smooth->Size() != job.target.Size()) smooth.emplace(job.target.Size(), Target::kSamples);
    job.Redraw(*smooth, region);
    smooth->CopyTo(job.target, region);
}

}  // namespace velliora
