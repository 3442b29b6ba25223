#pragma once

#include <optional>

#include "engine/model/Brush.h"
#include "engine/model/Numbers.h"

namespace velliora {

class FieldReader;

/// The keys that fine-tune a shape.
struct ShapeOptions {
    std::optional<int> sides;
    float arc = 360;
    float bevel = 0;
    float pleat = 0;
    float depth = 0;
    float split = 0;
    float gap = 0;
    Vec2 stretch{0};
    Vec2 taper{1};
    bool faceted = false;
    bool closed = false;
};

/// What a shape takes from the parts around it.
struct ShapeStyle {
    Vec3 color{1};
    std::optional<Vec3> secondColor;
    int detail = 1;
};

/// The visible bit of a part, if it has one: "box", "lathe" or another of the keys in docs/models.md.
class Shape {
public:
    struct Job;
    using Painter = void (*)(const Job&);

    void Read(FieldReader& field);
    void Draw(const Brush& brush, const ShapeStyle& style) const;

private:
    Painter painter = nullptr;
    std::optional<Numbers> numbers;
    ShapeOptions options;
};

}  // namespace velliora
