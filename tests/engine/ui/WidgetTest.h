#pragma once

#include "drive/Hand.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "support/EngineTest.h"

namespace velliora {

/// A canvas on a screen of 540 by 960 pixels, and a hand to work it.
class WidgetTest : public EngineTest {
protected:
    void Show(const std::string& children) {
        canvas = Build(R"({"name": "canvas", "Canvas": {}, "children": [)" + children + "]}");
        Frames(1);
    }
    template <class T = Rect>
    T& The(std::string_view name) {
        return *Ref<T>(canvas->Find(name)->Get<T>());
    }
    /// Left, bottom, right and top, in canvas units from the middle of the screen.
    Vec4 Edges(std::string_view name) {
        const Area area = The(name).ScreenBounds();
        return glm::round(Vec4(Vec2(Canvas::FromScreen(area.min)), Vec2(Canvas::FromScreen(area.max))));
    }
    Vec2 Middle(std::string_view name) { return The(name).ScreenBounds().Center(); }

    Node* canvas = nullptr;
    Hand hand{[this] { Frames(1); }};
};

}  // namespace velliora
