#pragma once

#include <map>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Target.h"

namespace velliora {

class MoverPass;
struct ModelKey;

/// Takes pictures of models, for the canvas to outline and keep in its atlas.
class Icons {
public:
    explicit Icons(MoverPass& movers) : movers(movers) {}

    /// A square of `side` pixels with premultiplied alpha. Changes the bound framebuffer and the GL mode.
    Bitmap Picture(ModelKey key, int side);

private:
    MoverPass& movers;
    std::map<int, Target> targets;  ///< By side: a new one costs more than a picture.
};

}  // namespace velliora
