#include "engine/gfx/WorldPainter.h"

namespace velliora {

void WorldPainter::Draw(const Frame& frame, bool waitForBake, gl::DrawCount& count) {
    Scenery::Changes changes = scenery.Update(frame, waitForBake);
    if (changes.cleared) baked.Clear();
    for (BakedTile& tile : changes.tiles) baked.Store(std::move(tile));

    // The ground costs most for each pixel, so it is drawn last, where nothing covers it.
    movers.Draw(frame, changes.loose, scenery.Lamps(), count);
    for (const TileLayer layer : {TileLayer::Solid, TileLayer::Floor, TileLayer::Land})
        baked.Draw(layer, frame, scenery, count);
    specks.Draw(frame, count);
}

}  // namespace velliora
