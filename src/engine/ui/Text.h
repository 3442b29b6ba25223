#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/ui/Widget.h"

namespace velliora {

enum class Typeface;

/// Words that wrap and shrink to fit their Rect. They may hold emoji, `<color=…>…</color>` and `<sprite=…>`.
class Text : public Widget {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return text; }
    /// In upper case, if the layout asks for that.
    std::string ShownText() const;
    /// Cheap enough for every frame: nothing is shaped until it is drawn or measured.
    void SetText(std::string_view value);

    /// The typeface to use for every character that it has.
    void SetTypeface(Typeface value);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    /// At its full size, with no wrapping.
    float PreferredWidth() const;
    /// At its full size, wrapped to its Rect or to `width`.
    float PreferredHeight(std::optional<float> width = {}) const;
    /// Whether it is too long for its Rect even at its smallest.
    bool Overflows() const;

    /// Like an anchor: (0, 1) is the top left.
    Vec2 align{0.5f};
    std::optional<Color> outline;

    void Bind(FieldReader& field) override;
    void Paint(Painter& painter, const WidgetSurface& surface) const override;

private:
    struct Typeset;
    Typeset& Shaped() const;
    const Typeset& Fitted() const;

    std::string text;
    Typeface typeface{};
    Color color;
    float alpha = 1;
    float size = 32;
    std::optional<float> minSize;
    std::optional<float> outlineWidth;
    bool wrap = true;
    bool upper = false;
    mutable std::unique_ptr<Typeset> typeset;
};

}  // namespace velliora
