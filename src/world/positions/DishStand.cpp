/*
 * Keeps one model per dish id and hides the current one before it shows the next.
 */
#include "world/positions/DishStand.h"

#include "engine/scene/Node.h"

namespace velliora {

void DishStand::Show(int foodID, Node& parent, const Cook& createFood) {
    Hide();
    Ref<Node>& dish = foodDic[foodID];
    // An id for which the cook gave null is asked for again on the next call.
    if (!dish) dish = createFood(foodID, &parent);
    currentFood = dish;
    if (currentFood) currentFood->SetActive(true);
}

void DishStand::Hide() {
    if (currentFood) currentFood->SetActive(false);
}

}  // namespace velliora
