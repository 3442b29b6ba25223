/*
 * Turns marked-up text into a row of pieces, each a glyph or a sprite, and breaks that row into
 * lines. The constructor reads the tags, finds the possible breaks, splits the text into runs of
 * one typeface and shapes each run. Wrap and Fit then work on the finished pieces, without shaping
 * again. Widths are in ems, so one set of pieces serves every size, and Fit only divides the box
 * by the size it tries.
 */
#include "engine/text/Paragraph.h"

#include <linebreak.h>

#include <algorithm>
#include <limits>
#include <map>

#include "engine/data/Assets.h"
#include "engine/text/Unicode.h"

namespace velliora {
namespace {

// Sprites take part in line breaking as this character.
constexpr char32_t kObject = 0xFFFC;
constexpr float kSlack = 0.001f;  // ems, so that a box made to measure does not wrap through rounding

/// What is left of a text once its tags are read.
struct PlainText {
    // `colors` has one entry for each character, null outside a color tag. `sprites` is keyed by
    // the position of the placeholder that stands for the sprite.
    std::u32string characters;
    std::vector<std::optional<Color>> colors;
    std::map<std::size_t, std::string> sprites;
};

// The innermost open color is the last entry of `open`. "Hi ", then "you" inside a color tag, then
// "!" gives seven characters, of which the fourth to sixth have a color. A tag it does not know
// stays in the text as it was written.
PlainText ReadMarkup(std::string_view markup) {
    PlainText plain;
    std::vector<std::optional<Color>> open{std::nullopt};
    const auto obey = [&](std::string_view tag) {
        if (tag.starts_with("<color=")) {
            open.push_back(Assets::FindColor(tag.substr(tag.find('=') + 1)));
        } else if (tag == "</color") {
            // The bottom entry is never removed, since the resize below reads the last one; a
            // closing tag too many is swallowed.
            if (open.size() > 1) open.pop_back();
        } else if (tag.starts_with("<sprite=")) {
            plain.sprites[plain.characters.size()] = tag.substr(tag.find('=') + 1);
            plain.characters += kObject;
        } else {
            return false;
        }
        return true;
    };
    while (!markup.empty()) {
        const std::size_t tagEnd = markup.starts_with('<') ? markup.find('>') : markup.npos;
        if (tagEnd != markup.npos && obey(markup.substr(0, tagEnd))) {
            markup.remove_prefix(tagEnd + 1);
        } else {
            // Searching from 1 passes over a bracket that opens no known tag, so each round takes
            // at least one character.
            const std::string_view words = markup.substr(0, markup.find('<', 1));
            plain.characters += DecodeUtf8(words);
            markup.remove_prefix(words.size());
        }
        // Fills in the characters added in this round only; earlier ones keep their color.
        plain.colors.resize(plain.characters.size(), open.back());
    }
    return plain;
}

// Entry i tells what may happen after character i. Only a newline forces a break; any other
// mandatory break that the library reports becomes Never.
std::vector<Paragraph::Piece::Break> FindBreaks(const std::u32string& characters) {
    using enum Paragraph::Piece::Break;
    const auto isHangul = [](char32_t character) { return character >= 0xAC00 && character <= 0xD7A3; };
    std::string found(characters.size(), 0);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(characters.data()), characters.size(), "", found.data());
    std::vector<Paragraph::Piece::Break> breaks;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // Korean has spaces, and reads best broken only there.
        const bool allowed = found[i] == LINEBREAK_ALLOWBREAK && !isHangul(characters[i]);
        breaks.push_back(characters[i] == U'\n' ? Forced : allowed ? Allowed : Never);
    }
    return breaks;
}

/// Where the emoji that starts at `begin` ends: skin tones, joined parts and the halves of a flag belong to it.
std::size_t EmojiEnd(const std::u32string& text, std::size_t begin) {
    constexpr char32_t kJoiner = 0x200D;
    const auto isFlagHalf = [](char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; };
    const auto isModifier = [](char32_t c) { return c == kJoiner || c == 0xFE0F || (c >= 0x1F3FB && c <= 0x1F3FF); };
    std::size_t end = begin + 1;
    // `end` may be the length of the text here, where a string gives a null character, which is no
    // flag half. Taking just two halves keeps neighbouring flags apart.
    if (isFlagHalf(text[begin]) && isFlagHalf(text[end])) ++end;
    while (end < text.size() && (isModifier(text[end]) || text[end - 1] == kJoiner)) ++end;
    return end;
}

}  // namespace

Paragraph::Paragraph(std::string_view markup, Typeface preferred) {
    Fonts& fonts = Fonts::Get();
    const PlainText plain = ReadMarkup(markup);
    const std::u32string& text = plain.characters;
    const std::vector<Piece::Break> breaks = FindBreaks(text);
    const auto typefaceAt = [&](std::size_t i) {
        // A sprite's placeholder counts as emoji, which leads it into the sprite branch below.
        return plain.sprites.contains(i) ? Typeface::Emoji : fonts.TypefaceFor(text[i], preferred);
    };

    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        const Typeface typeface = typefaceAt(begin);
        if (typeface == Typeface::Emoji) {
            end = EmojiEnd(text, begin);
            const bool named = plain.sprites.contains(begin);
            // An emoji has no name from a tag, so its own characters in UTF-8 serve as one.
            pieces.push_back({.sprite = named ? plain.sprites.at(begin) : EncodeUtf8(text.substr(begin, end - begin)),
                              .advance = kSpriteSize,
                              .after = breaks[end - 1]});
            continue;
        }
        while (end < text.size() && typefaceAt(end) == typeface) ++end;
        const std::vector<ShapedGlyph> glyphs = fonts.Shape(typeface, text.substr(begin, end - begin));
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const std::size_t first = begin + glyphs[i].character;
            // The break belongs to a glyph's last character. For glyphs from characters 0, 0 and 2
            // in a run of three, the first gets Never, the second the break after character 1 and
            // the third the one after character 2. A letter made of several glyphs is thus never
            // torn apart.
            const std::size_t next = i + 1 < glyphs.size() ? begin + glyphs[i + 1].character : end;
            pieces.push_back({.typeface = typeface,
                              .glyph = glyphs[i].index,
                              .color = plain.colors[first],
                              .offset = glyphs[i].offset,
                              .advance = text[first] < U' ' ? 0 : glyphs[i].advance,
                              .blank = text[first] <= U' ',
                              .after = next > first ? breaks[next - 1] : Piece::Break::Never});
        }
    }
}

// With advances of 1 and a width of 3, "ab cd" notes a break after the space, at a line width of
// 2; "c" would reach 4, so the line goes back to that break and "cd" starts the next. A newline
// belongs to the line that it ends, so one at the very end adds no empty line.
std::vector<Paragraph::Line> Paragraph::Wrap(float width, bool splitWords) const {
    const int count = static_cast<int>(pieces.size());
    std::vector<Line> lines;
    for (int begin = 0; begin < count; begin = lines.back().end) {
        Line line{begin, begin, 0};
        std::optional<Line> atLastBreak;
        for (float pen = 0; line.end < count;) {
            const Piece& piece = pieces[line.end];
            pen += piece.advance;
            // Blanks may hang over the edge. The first piece of a line never overhangs, so each
            // line takes at least one and the loop moves on even in a box that is too narrow.
            const bool overhangs = !piece.blank && pen > width + kSlack && line.end > begin;
            // With no break to return to and `splitWords` off, the word runs on past the width,
            // and FitsIn then finds the line too wide.
            if (overhangs && (atLastBreak || splitWords)) {
                line = atLastBreak.value_or(line);
                break;
            }
            ++line.end;
            if (!piece.blank) line.width = pen;
            if (piece.after == Piece::Break::Forced) break;
            // A break after nothing but leading blanks is not noted, as it would leave a line
            // without anything visible.
            if (piece.after == Piece::Break::Allowed && line.width > 0) atLastBreak = line;
        }
        lines.push_back(line);
    }
    return lines;
}

// Tries ever smaller sizes, such as 40, 38.4 and 36.864, without splitting words. If none above
// `minSize` fits, `minSize` is returned whether it fits or not, and words are split there only if
// the box has room for two lines.
Paragraph::Fitted Paragraph::Fit(Vec2 box, float size, float minSize, bool wrap) const {
    constexpr float kShrinkStep = 0.96f;
    const auto linesAt = [&](float em, bool splitWords) {
        return Wrap(wrap ? box.x / em : std::numeric_limits<float>::max(), splitWords);
    };
    for (; size > minSize; size *= kShrinkStep) {
        Fitted fitted{size, linesAt(size, false)};
        if (fitted.FitsIn(box)) return fitted;
    }
    return {minSize, linesAt(minSize, box.y >= 2 * kLineHeight * minSize)};
}

bool Paragraph::Fitted::FitsIn(Vec2 box) const {
    const Vec2 room = box / size + kSlack;
    // A single line is judged by its width alone, even if the box is lower than the line.
    return Widest(lines) <= room.x && (lines.size() <= 1 || static_cast<float>(lines.size()) * kLineHeight <= room.y);
}

float Paragraph::Widest(const std::vector<Line>& lines) {
    // The maximum of an empty range is undefined, and an empty text has no lines.
    return lines.empty() ? 0 : std::ranges::max(lines, {}, &Line::width).width;
}

// Sprites vanish with their placeholders, while an unknown tag stays, just as the paragraph would
// show it.
std::string StripMarkup(std::string_view markup) {
    std::u32string characters = ReadMarkup(markup).characters;
    std::erase(characters, kObject);
    return EncodeUtf8(characters);
}

}  // namespace velliora
