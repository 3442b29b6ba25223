#pragma once

#include <memory>

#include "engine/model/Models.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

/// Shows a model at its node.
///
///     "ModelView": {"model": "Stove", "args": {"level": 3}, "colors": {"teal": "red"}}
///
/// A model at rest is baked into the scenery with its shadow; it may still be moved, swapped or hidden now and then.
/// Whatever does that all the time (a dish, a car, a door's leaf) says `"moving": true` and is never baked; nor is
/// anything that hangs under it, or under a figure.
class ModelView : public Behaviour {
public:
    /// An empty name shows nothing.
    void SetModel(ModelKey newKey);
    const ModelKey& Key() const { return key; }
    /// Built when first asked for; null with no name.
    const std::shared_ptr<const Model>& GetModel();

    void Bind(FieldReader& field) override;

    bool moving = false;
    bool blobShadow = false;  ///< A soft shadow under a moving model.
    bool indoors = false;     ///< A floor: lamplight fills the room above it, and the garden darkens away from it.
    float emission = 0;       ///< From 0 to 1: white added for a highlight. Costs nothing to change.

private:
    ModelKey key;
    std::shared_ptr<const Model> model;
};

}  // namespace velliora
