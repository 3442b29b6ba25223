#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace velliora::minigame {

/// A plate, with or without food, that hops from stack to stack. A stack is a node with no other children.
class Dish : public Behaviour {
public:
    static constexpr float kHopSeconds = 0.1f;
    /// The height of one dish in a stack: in a hand or on the counter, and on a table or at the washer.
    static constexpr float kLooseStep = 0.05f, kTightStep = 0.035f;

    /// Hops onto the top of the stack at `destination`.
    void MoveToDestination(Node* destination, float time, float deltaHigh, bool eaten);
    /// Shows a food drawn at random.
    void DishReady();
    void DishDirty();

    void Bind(FieldReader& field) override;
    void LateStep() override;

private:
    std::vector<Ref<Node>> readyFoods;
    Ref<Node> topping;  ///< Holds the foods.
};

}  // namespace velliora::minigame
