#include "engine/gfx/WorldPainter.h"

namespace velliora {

void WorldPainter::Draw(const Frame& frame, bool waitForBake, gl::DrawCount& count) {
    Scenery::Changes changes = scenery.Update(frame, waitForBake);
    if (changes.cleared) baked.Clear();
    for (BakedScenery& bake : changes.bakes) baked.Store(std::move(bake));

    movers.Draw(frame, changes.loose, scenery.Lamps(), count);
    baked.Draw(frame, scenery, count);
    specks.Draw(frame, count);
}

}  // namespace velliora
