/*
 * Shapes, fits and draws a text, doing each step when it is first needed. A new text or typeface
 * drops the typeset; Shaped builds it again, and Fitted adds the lines for the Rect's present
 * size. Painting and Overflows use the fitted lines, while the preferred sizes wrap the shaped
 * paragraph at full size. Paragraph measures in ems, so lengths are multiplied by a font size on
 * the way out.
 */
#include "engine/ui/Text.h"

#include <limits>

#include "engine/text/Paragraph.h"
#include "engine/text/Unicode.h"
#include "engine/ui/WidgetFields.h"
#include "engine/ui/paint/Painter.h"

namespace velliora {
namespace {

constexpr float kCapHeight = 0.7f;       // ems
constexpr float kOutlineWidth = 0.105f;  // ems
constexpr float kThickestOutline = 7;    // canvas units
constexpr float kUnbounded = std::numeric_limits<float>::max();

}  // namespace

REGISTER_WIDGET(Text);

/// The text shaped, and its lines as they last fitted.
struct Text::Typeset {
    Paragraph paragraph;
    Typeface fallback;
    // Empty until the first fit, so that it differs from any real box.
    std::optional<Vec2> box{};
    Paragraph::Fitted fitted{};

    /// Calls `visit` with each piece that shows and the point of the baseline where it starts.
    void ForEachPiece(const Area& area, Vec2 align, auto visit) const {
        const float lineHeight = fitted.size * Paragraph::kLineHeight;
        // The block hangs from the aligned point: three lines of 40 units, aligned at 0.5, start
        // 60 above it.
        const float top = area.At(align).y + lineHeight * static_cast<float>(fitted.lines.size()) * (1 - align.y);
        // Centres the capitals in their line. At size 40 with lines of 48, they are 28 high and
        // the baseline lies 38 below the top, which leaves 10 on either side.
        float baseline = top - (lineHeight + fitted.size * kCapHeight) / 2;
        for (const Paragraph::Line& line : fitted.lines) {
            Vec2 pen(area.At(align).x - line.width * fitted.size * align.x, baseline);
            for (int i = line.begin; i < line.end; ++i) {
                const Paragraph::Piece& piece = paragraph.Pieces()[i];
                if (!piece.blank) visit(piece, pen + piece.offset * fitted.size);
                // Blank pieces are not visited but still take up their width.
                pen.x += piece.advance * fitted.size;
            }
            baseline -= lineHeight;
        }
    }
};

Text::Text() = default;
Text::~Text() = default;

void Text::Bind(FieldReader& field) {
    field("text", text);
    field("size", size);
    field("minSize", minSize);
    field("color", color);
    field("alpha", alpha);
    field("outline", outline);
    field("outlineWidth", outlineWidth);
    field("wrap", wrap);
    field("upper", upper);
    ReadAnchor(field, "align", align);
    // The size is a divisor in PreferredHeight, so 0 must not get through.
    if (size <= 0 || minSize.value_or(size) <= 0) field.Source().Fail("a text's sizes must be above 0");
}

std::string Text::ShownText() const {
    return upper ? ToUpper(text) : text;
}

void Text::SetText(std::string_view value) {
    if (value == text) return;
    text = value;
    typeset.reset();
    GetRect().InvalidateLayout();
}

void Text::SetTypeface(Typeface value) {
    if (std::exchange(typeface, value) != value) typeset.reset();
}

float Text::PreferredWidth() const {
    return Paragraph::Widest(Shaped().paragraph.Wrap(kUnbounded)) * size;
}

float Text::PreferredHeight(std::optional<float> width) const {
    // A width of 320 at size 32 is 10 ems.
    const float ems = wrap ? width.value_or(GetRect().Size().x) / size : kUnbounded;
    return static_cast<float>(Shaped().paragraph.Wrap(ems).size()) * Paragraph::kLineHeight * size;
}

bool Text::Overflows() const {
    const Typeset& set = Fitted();
    return !set.fitted.FitsIn(*set.box);
}

Text::Typeset& Text::Shaped() const {
    const Typeface fallback = Fonts::Get().Fallback();
    // The fallback typeface can change while the text stays the same, and the pieces shaped with
    // the old one are then stale.
    if (!typeset || typeset->fallback != fallback) {
        typeset = std::make_unique<Typeset>(Typeset{Paragraph(ShownText(), typeface), fallback});
    }
    return *typeset;
}

const Text::Typeset& Text::Fitted() const {
    Typeset& set = Shaped();
    // A text with no size, on a canvas in the world, is as long as it needs to be.
    const Vec2 box = GetRect().Size() == Vec2(0) ? Vec2(kUnbounded) : GetRect().Size();
    // Fitting is repeated only for a new box or a new typeset. With no minSize, the text may
    // shrink to half its size.
    if (set.box != box) set.fitted = set.paragraph.Fit(box, size, minSize.value_or(size / 2), wrap);
    set.box = box;
    return set;
}

void Text::Paint(Painter& painter, const WidgetSurface& surface) const {
    WidgetSurface own = surface;
    own.alpha *= Clamp01(alpha);
    if (text.empty() || own.alpha <= 0) return;
    const Typeset& set = Fitted();
    const float em = set.fitted.size;

    // All outlines are drawn before any glyph, or each would cover part of the glyph before it.
    if (outline) {
        // At 40 units an em this gives 4.2; the cap takes over from about 67.
        const float width = outlineWidth.value_or(std::min(em * kOutlineWidth, kThickestOutline));
        set.ForEachPiece(surface.area, align, [&](const Paragraph::Piece& piece, Vec2 pen) {
            const Color faded = outline->WithAlpha(outline->a * piece.color.value_or(color).a);
            if (piece.sprite.empty()) painter.DrawGlyph(own, {piece.typeface, piece.glyph, em, width}, pen, faded);
        });
    }
    set.ForEachPiece(surface.area, align, [&](const Paragraph::Piece& piece, Vec2 pen) {
        if (piece.sprite.empty()) {
            return painter.DrawGlyph(own, {piece.typeface, piece.glyph, em, 0}, pen, piece.color.value_or(color));
        }
        // Centres the sprite on the middle of the capitals, not on the baseline.
        own.area.min = pen + Vec2(0, (kCapHeight - Paragraph::kSpriteSize) * em / 2);
        own.area.max = own.area.min + Paragraph::kSpriteSize * em;
        // A sprite fades with the text's colour but does not take its tint.
        painter.DrawSprite(own, {piece.sprite, Color{}.WithAlpha(color.a)});
    });
}

}  // namespace velliora
