/*
 * Passes each frame's changes on to the stored bake and the backdrop, then draws baked scenery,
 * loose props, movers and specks. Both ways of drawing rely on the loose props and lamps left by
 * `Update`, so that has to run first.
 */
#include "engine/gfx/WorldPainter.h"

namespace velliora {

void WorldPainter::Update(const Frame& frame, Scenery::Pace pace) {
    Scenery::Changes changes = scenery.Update(frame, pace);
    if (changes.cleared) {
        // Must come before the new bakes are stored below, or they would be wiped along with the
        // old.
        baked.Clear();
        backdrop.Forget();
    }
    hasNewBake = !changes.bakes.empty();
    if (hasNewBake) backdrop.Refresh();
    for (BakedScenery& bake : changes.bakes) baked.Store(std::move(bake));
    backdrop.Disturb(changes.disturbed);
    loose = std::move(changes.loose);
}

void WorldPainter::Draw(const Frame& frame, const gl::Framebuffer& target, gl::DrawCount& count) {
    target.Clear(frame.background);
    movers.Draw(frame, loose, scenery.Lamps(), count);
    baked.Draw(frame, frame.view.Matrix(), frame.view.Matrix(), scenery, count);
    specks.Draw(frame, count);
}

void WorldPainter::DrawSparingly(const Frame& frame, const gl::Framebuffer& target, gl::DrawCount& count) {
    backdrop.Draw(frame, target,
                  [&](const Mat4& view, const Mat4& window) { baked.Draw(frame, view, window, scenery, count); });
    movers.Draw(frame, loose, scenery.Lamps(), count);
    specks.Draw(frame, count);
}

}  // namespace velliora
