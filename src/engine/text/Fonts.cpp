/*
 * Picks a typeface for each character, shapes runs of text with HarfBuzz and draws single glyphs
 * with FreeType. Fonts opens a Face on first use and keeps it, so that shaping and drawing share
 * one font file and glyph indexes from Shape can go straight to Rasterize for the same typeface.
 * Shaping works in ems, independent of the text size; pixels come in only when a glyph is drawn.
 * Emoji take a way of their own, as ready-made colour bitmaps.
 */
#include "engine/text/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <stdexcept>

#include "engine/text/Unicode.h"

namespace velliora {
namespace {

struct FontFile {
    const char* path;
    int index;
    float thickening;  // ems added to each side of a stroke
    float tracking;    // ems added to each advance
};

// One collection holds all three East Asian faces; the index picks Japanese (0), Korean (1) or
// Chinese (2).
constexpr const char* kCjkPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// In the order of Typeface.
constexpr FontFile kFontFiles[] = {
    {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", 0, 0.015f, 0.024f},
    {kCjkPath, 0, 0, 0},
    {kCjkPath, 1, 0, 0},
    {kCjkPath, 2, 0, 0},
    {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", 0, 0, 0},
};

constexpr float kFixedPoint = 64;  // FreeType's units in a pixel

// A cheap first test that keeps ordinary text from opening the emoji font. U+1F600 passes and
// U+4E2D does not; whether the font really has the character is asked afterwards.
bool MayBeEmoji(char32_t character) {
    return (character >= 0x2030 && character < 0x2C00) || character >= 0x1F000;
}

// These need no glyph of their own: CanShow accepts them without asking a font.
bool IsInvisible(char32_t character) {
    return character <= U' ' || character == 0x200B || character == 0x200D || character == 0xFE0F;
}

// Rows are `pitch` bytes apart, which can be more than the width. Colour pixels are stored blue
// first: for x = 2 the bytes 8 to 11 are blue, green, red and alpha, and red is taken from byte
// 10.
Bitmap ToBitmap(const FT_Bitmap& source) {
    Bitmap bitmap(glm::ivec2(source.width, source.rows));
    for (int y = 0; y < bitmap.size.y; ++y) {
        const unsigned char* row = source.buffer + y * source.pitch;
        for (int x = 0; x < bitmap.size.x; ++x) {
            bitmap.At(x, y) = source.pixel_mode == FT_PIXEL_MODE_BGRA
                                  ? Pixel(row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3])
                                  : Pixel(row[x]);
        }
    }
    return bitmap;
}

}  // namespace

/// One font file: HarfBuzz shapes with it and FreeType draws from it.
class Fonts::Face {
public:
    explicit Face(const FontFile& file) : file(file) {
        FT_Library newLibrary = nullptr;
        FT_Init_FreeType(&newLibrary);
        library.reset(newLibrary);
        if (FT_New_Face(newLibrary, file.path, file.index, &face) != 0) {
            throw std::runtime_error(std::string("The font ") + file.path + " is missing; see scripts/packages.txt");
        }
        hb_blob_t* blob = hb_blob_create_from_file(file.path);
        hb_face_t* shapingFace = hb_face_create(blob, file.index);
        font.reset(hb_font_create(shapingFace));
        // A new HarfBuzz font is scaled to its units per em, so with 1000 units an advance of 600
        // becomes 0.6 em.
        emsPerUnit = 1.0f / static_cast<float>(hb_face_get_upem(shapingFace));
        // Both are reference counted: the font keeps the face and the face keeps the blob, so only
        // the local references end here.
        hb_face_destroy(shapingFace);
        hb_blob_destroy(blob);
    }

    // Index 0 is the glyph for a missing character.
    bool Has(char32_t character) const { return FT_Get_Char_Index(face, character) != 0; }

    std::vector<ShapedGlyph> Shape(std::u32string_view run) {
        // A ligature would close up letters that the tracking sets apart.
        constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u};
        const int length = static_cast<int>(run.size());
        // The buffer is reused from call to call and would still hold the previous run.
        hb_buffer_clear_contents(buffer.get());
        // HarfBuzz numbers the clusters by position in the run, and this becomes
        // ShapedGlyph::character.
        hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(run.data()), length, 0, length);
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));  // never the machine's locale
        // Fills in only what is still unset, here the script; the direction and language set above
        // stay.
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(font.get(), buffer.get(), &kNoLigatures, file.tracking > 0 ? 1 : 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
        std::vector<ShapedGlyph> glyphs;
        for (unsigned i = 0; i < count; ++i) {
            // Half the tracking goes on each side: 0.024 em widens an advance of 0.6 to 0.624 and
            // moves the glyph right by 0.012. A glyph without an advance, such as a combining
            // mark, stays without one.
            const float tracking = places[i].x_advance > 0 ? file.tracking : 0;
            glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster),
                              static_cast<float>(places[i].x_advance) * emsPerUnit + tracking,
                              Vec2(places[i].x_offset, places[i].y_offset) * emsPerUnit + Vec2(tracking / 2, 0)});
        }
        return glyphs;
    }

    // The size is in 64ths of a pixel, since a resolution of 0 means 72 dpi, where a point is a
    // pixel. The result is copied out of the face's glyph slot, which the next load overwrites. A
    // glyph that cannot be loaded or rendered comes back empty.
    GlyphBitmap Rasterize(unsigned glyph, float pixelsPerEm, float shift) {
        FT_Set_Char_Size(face, 0, std::lround(pixelsPerEm * kFixedPoint), 0, 0);
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
        const FT_Pos thickening = std::lround(file.thickening * pixelsPerEm * kFixedPoint);
        // Emboldening widens the outline by its full strength, to the right and upwards, so the
        // translation takes half of it back to centre the glyph. At 100 pixels per em, 0.015 gives
        // 96 units, or 1.5 pixels on each side.
        FT_Outline_Embolden(&face->glyph->outline, 2 * thickening);
        FT_Outline_Translate(&face->glyph->outline, std::lround(shift * kFixedPoint) - thickening, -thickening);
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
        return {ToBitmap(face->glyph->bitmap), {face->glyph->bitmap_left, face->glyph->bitmap_top}};
    }

    Bitmap ColorBitmap(unsigned glyph) {
        // A colour bitmap font has fixed sizes instead of scalable outlines. The first one is
        // used, so the image has the same scale whatever the size of the text.
        FT_Select_Size(face, 0);
        return FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) == 0 ? ToBitmap(face->glyph->bitmap) : Bitmap();
    }

private:
    struct Release {
        void operator()(FT_Library object) const { FT_Done_FreeType(object); }
        void operator()(hb_font_t* object) const { hb_font_destroy(object); }
        void operator()(hb_buffer_t* object) const { hb_buffer_destroy(object); }
    };

    FontFile file;
    std::unique_ptr<FT_LibraryRec_, Release> library;
    FT_Face face = nullptr;  // owned by the library
    std::unique_ptr<hb_font_t, Release> font;
    std::unique_ptr<hb_buffer_t, Release> buffer{hb_buffer_create()};
    float emsPerUnit = 0;
};

Fonts::Fonts() = default;
// Defined here because destroying the map needs the complete Face, which the header only declares.
Fonts::~Fonts() = default;

// Only the start of the code counts, so "ja-JP" works like "ja". Any code that is neither Japanese
// nor Korean means Chinese.
void Fonts::SetLanguage(std::string_view code) {
    Get().fallback = code.starts_with("ja")   ? Typeface::Japanese
                     : code.starts_with("ko") ? Typeface::Korean
                                              : Typeface::Chinese;
}

bool Fonts::CanShow(std::string_view text) {
    return std::ranges::all_of(DecodeUtf8(text), [&fonts = Get()](char32_t character) {
        // TypefaceFor may answer with the fallback without having checked it, so the character is
        // looked up once more.
        return IsInvisible(character) || fonts.Open(fonts.TypefaceFor(character)).Has(character);
    });
}

// Tries the preferred face, then Latin, then emoji. The fallback comes last and unchecked, so the
// character may be missing there as well. Going in this order opens the larger fonts only when a
// character needs them.
Typeface Fonts::TypefaceFor(char32_t character, Typeface preferred) {
    if (preferred != Typeface::Latin && Open(preferred).Has(character)) return preferred;
    if (IsInvisible(character) || Open(Typeface::Latin).Has(character)) return Typeface::Latin;
    if (MayBeEmoji(character) && Open(Typeface::Emoji).Has(character)) return Typeface::Emoji;
    return fallback;
}

std::vector<ShapedGlyph> Fonts::Shape(Typeface typeface, std::u32string_view run) {
    return Open(typeface).Shape(run);
}

GlyphBitmap Fonts::Rasterize(Typeface typeface, unsigned glyph, float pixelsPerEm, float shift) {
    return Open(typeface).Rasterize(glyph, pixelsPerEm, shift);
}

bool Fonts::IsEmoji(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    // Empty text ends here too.
    if (std::ranges::none_of(characters, MayBeEmoji)) return false;
    const std::vector<ShapedGlyph> glyphs = Shape(Typeface::Emoji, characters);
    // A joined sequence that the font knows shapes into one glyph with a width, while two separate
    // emoji give two and are refused. Index 0 in front means that the font lacks it.
    return glyphs[0].index != 0 && std::ranges::count_if(glyphs, [](auto& glyph) { return glyph.advance > 0; }) == 1;
}

// Draws the first glyph only; if shaping gives none, at(0) throws.
Bitmap Fonts::EmojiBitmap(std::string_view emoji) {
    return Open(Typeface::Emoji).ColorBitmap(Shape(Typeface::Emoji, DecodeUtf8(emoji)).at(0).index);
}

Fonts::Face& Fonts::Open(Typeface typeface) {
    std::unique_ptr<Face>& face = faces[typeface];
    // When opening throws, the entry stays null and the next call tries again.
    if (!face) face = std::make_unique<Face>(kFontFiles[static_cast<int>(typeface)]);
    return *face;
}

}  // namespace velliora
