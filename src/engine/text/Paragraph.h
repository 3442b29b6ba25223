#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/text/Fonts.h"

namespace velliora {

/// A text with its markup read and its glyphs shaped, ready to be broken into lines. Lengths are in ems.
class Paragraph {
public:
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kSpriteSize = 1.25f;

    /// A glyph, or a sprite that stands in the line.
    struct Piece {
        enum class Break { Never, Allowed, Forced };

        Typeface typeface = Typeface::Latin;
        unsigned glyph = 0;
        std::string sprite{};
        std::optional<Color> color{};
        Vec2 offset{0};
        float advance = 0;
        bool blank = false;
        Break after = Break::Never;
    };

    struct Line {
        int begin, end;  ///< Its pieces.
        float width;
    };

    Paragraph() = default;
    explicit Paragraph(std::string_view markup, Typeface preferred = Typeface::Latin);

    const std::vector<Piece>& Pieces() const { return pieces; }

    /// A word longer than `width` overhangs, unless words may be split.
    std::vector<Line> Wrap(float width, bool splitWords = false) const;

    struct Fitted {
        float size;  ///< Of an em, in the units of the box.
        std::vector<Line> lines;

        /// One line is never too tall.
        bool FitsIn(Vec2 box) const;
    };
    /// The lines at the largest size from `minSize` to `size` at which they fit the box.
    Fitted Fit(Vec2 box, float size, float minSize, bool wrap) const;

    static float Widest(const std::vector<Line>& lines);

private:
    std::vector<Piece> pieces;
};

/// The text without its tags.
std::string StripMarkup(std::string_view markup);

}  // namespace velliora
