#pragma once

#include <functional>
#include <map>

#include "engine/core/Object.h"

namespace velliora {

class Node;

/// Shows one dish at a time, on a table or on a tray. Each dish's model is made when first asked for, and kept.
class DishStand {
public:
    /// Gives null for an id that is no dish.
    using Cook = std::function<Node*(int foodID, Node* parent)>;

    void Show(int foodID, Node& parent, const Cook& createFood);
    void Hide();

private:
    std::map<int, Ref<Node>> foodDic;
    Ref<Node> currentFood;
};

}  // namespace velliora
