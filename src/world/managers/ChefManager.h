#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace velliora {

class Chef;
class IRoomController;
class Waiter;
struct ChefSinkNode;

/// The kitchen: gives each waiting waiter to a free chef, takes the kitchen's share of a dish and lends out the sinks.
class ChefManager : public Behaviour {
public:
    int GroupID = 0;
    Ref<IRoomController> roomController;
    std::vector<Ref<Chef>> ChefList;  ///< Whoever has waited longest for work comes first.
    std::deque<Ref<Waiter>> WaiterQueue;
    std::vector<std::shared_ptr<ChefSinkNode>> sinkNodes;

    void RegistryWaiter(Waiter& waiter);
    void OrderChef();
    void ChefFinishWork(Chef& chef);
    float GetTimeMakeFood() const;
    void Payment(Chef& chef);

    /// Reserves any free sink; null when there is none.
    std::shared_ptr<ChefSinkNode> GetSinkNodeEmpty(Chef& chef);
    void AddSinkNode(const std::shared_ptr<ChefSinkNode>& sink) { sinkNodes.push_back(sink); }
    void RemoveSinkNode(const std::shared_ptr<ChefSinkNode>& sink) { std::erase(sinkNodes, sink); }

    void UpdateStaffList();
    void CloseRestaurant();

    void OnCreate() override;
    void Step() override { OrderChef(); }
};

}  // namespace velliora
