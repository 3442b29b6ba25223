#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace velliora {

class FieldReader;

inline constexpr Color kInk = Color::Hex(0x352B4A);

/// The look of a rounded box. Lengths are canvas units.
struct Box {
    Color top, bottom;
    Vec4 radius{0};  ///< Clockwise from the top left corner.
    float outline = 0;
    Color outlineColor = kInk;
    float lip = 0;
    Color lipColor = kInk;
    float gloss = 0;
    float shadow = 0;
    float ring = 0;

    /// Nothing but a face.
    bool IsBare() const { return outline == 0 && lip == 0 && gloss == 0 && shadow == 0; }
    /// A bare face with square corners.
    bool IsPlain() const { return IsBare() && ring == 0 && radius == Vec4(0); }

    void Fields(FieldReader& field);
};

}  // namespace velliora
