#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/core/Math.h"
#include "engine/gfx/Bitmap.h"

namespace velliora {

enum class Typeface { Latin, Japanese, Korean, Chinese, Emoji };

/// One glyph of a shaped run. Lengths are in ems.
struct ShapedGlyph {
    unsigned index;
    int character;  ///< Where in the run it comes from.
    float advance;
    Vec2 offset;
};

/// A white glyph, and where its top left corner lies from the pen, in pixels with y up.
struct GlyphBitmap {
    Bitmap bitmap;
    glm::ivec2 corner{0};
};

/// The game's typefaces. Each is opened when a text first needs it.
class Fonts : public Ambient<Fonts> {
public:
    Fonts();
    ~Fonts();

    /// Chinese, Japanese and Korean write shared characters differently. Takes "zh", "ja", "ko" or any other code.
    static void SetLanguage(std::string_view code);
    /// Whether every character of the text can be drawn.
    static bool CanShow(std::string_view text);

    Typeface Fallback() const { return fallback; }
    /// `preferred` if it has the character, else one that does.
    Typeface TypefaceFor(char32_t character, Typeface preferred = Typeface::Latin);
    std::vector<ShapedGlyph> Shape(Typeface typeface, std::u32string_view run);
    /// `shift` moves the glyph right by a fraction of a pixel.
    GlyphBitmap Rasterize(Typeface typeface, unsigned glyph, float pixelsPerEm, float shift);

    bool IsEmoji(std::string_view text);
    Bitmap EmojiBitmap(std::string_view emoji);

private:
    class Face;
    Face& Open(Typeface typeface);

    Typeface fallback = Typeface::Chinese;
    std::map<Typeface, std::unique_ptr<Face>> faces;
};

}  // namespace velliora
