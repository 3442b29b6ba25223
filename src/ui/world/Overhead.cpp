/*
 * Finds the row over a person by name among the direct children, and measures how tall it
 * currently stands.
 */
#include "ui/world/Overhead.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Rect.h"

namespace velliora::Overhead {

namespace {
constexpr const char* kRowName = "overhead";
}

Node* Of(const Node& person) {
    for (int i = 0; i < person.ChildCount(); ++i) {
        if (person.Child(i)->name == kRowName) return person.Child(i);
    }
    return nullptr;
}

float ShownHeight(const Node& row) {
    float height = 0;
    for (int i = 0; i < row.ChildCount(); ++i) {
        const Node& item = *row.Child(i);
        // Takes the tallest, not the sum: shown items of 40 and 50 give 50, whatever a hidden one
        // measures.
        if (const Rect* rect = item.Get<Rect>(); rect && item.IsActive()) height = std::max(height, rect->Size().y);
    }
    return height;
}

}  // namespace velliora::Overhead
