#pragma once

#include "engine/data/Assets.h"
#include "engine/model/Model.h"

namespace velliora {

/// Builds an expanded definition, as docs/models.md describes it. `recolored` overrides names of the game's palette.
Model BuildModel(const Data& definition, const Assets::Palette& recolored = {}, int detail = 1);

/// `palette` with each member of `colors`, a name and a colour, laid over it in turn.
Assets::Palette Recolored(Assets::Palette palette, const Data& colors);

}  // namespace velliora
