/*
 * Makes 50 dishes on the first frame, then lends them out and takes them back.
 */
#include "minigame/dishes/DishesPool.h"

#include "engine/scene/Scripting.h"
#include "minigame/dishes/Dish.h"

namespace velliora::minigame {
namespace {

constexpr int kDishesMadeAhead = 50;

}  // namespace

REGISTER_BEHAVIOUR(DishesPool);

void DishesPool::Bind(FieldReader& field) {
    field.Required("template", dishes.templateName);
}

void DishesPool::OnFirstFrame() {
    for (int i = 0; i < kDishesMadeAhead; ++i) dishes.Make(node);
}

Dish* DishesPool::TakeDish() {
    return dishes.Take(node);
}

void DishesPool::ReturnDish(Dish* dish) {
    // A dish can come back in mid-hop, and a running tween would go on moving it.
    StopTweens(dish->node);
    dishes.Return(dish->node, node);
}

}  // namespace velliora::minigame
