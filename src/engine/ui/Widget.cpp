/*
 * Finds the node's Rect on first use, adding one if there is none, and keeps the pointer.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/Node.h"
#include "engine/ui/Rect.h"

namespace velliora {

Rect& Widget::GetRect() const {
    if (!ownRect) ownRect = node->Get<Rect>();
    if (!ownRect) ownRect = node->Add<Rect>();
    return *ownRect;
}

}  // namespace velliora
