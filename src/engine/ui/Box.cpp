/*
 * Reads a box's look from data, where `color` is one colour for the whole face or a list of two,
 * the top one first.
 */
#include "engine/ui/Box.h"

#include "engine/data/Fields.h"

namespace velliora {

void Box::Fields(FieldReader& field) {
    Data color;
    field("color", color);
    if (color.IsList()) {
        const auto colors = color.As<std::array<Color, 2>>();
        top = colors[0];
        bottom = colors[1];
    } else if (!color.IsNull()) {
        // Without any `color` the face keeps its colours.
        top = bottom = color.As<Color>();
    }
    field("radius", radius);
    field("outline", outline);
    field("outlineColor", outlineColor);
    field("lip", lip);
    field("lipColor", lipColor);
    field("gloss", gloss);
    field("shadow", shadow);
    field("ring", ring);
}

}  // namespace velliora
