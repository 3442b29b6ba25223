/*
 * Ties a guest to a place and runs the dish in front of a dining seat. Serving tells the guest, if
 * there is one, to start eating, and then shows the dish through DishStand. Freeing the seat
 * clears the guest and hides the dish, but its model is kept for the next time.
 */
#include "world/positions/Positions.h"

#include <stdexcept>

#include "agents/ICustomer.h"
#include "agents/staff/LobbyReception.h"
#include "engine/scene/Node.h"
#include "world/managers/ConveyorRoomManager.h"
#include "world/managers/TableManager.h"

namespace velliora {

namespace {

Node* PointOf(Node& seat, const char* name) {
    Node* point = seat.Find(name);
    // A missing point stops the seat from being made, and the message gives the path of the faulty
    // node.
    if (!point) throw std::runtime_error(seat.Path() + " has no \"" + name + "\"");
    return point;
}

}  // namespace

Position::Position(Node& spot) : transform(&spot) {}

Vec3 Position::Spot() const {
    return transform->WorldPosition();
}

bool LobbyPosition::IsAcceptNewCustomer() const {
    return staff && staff->isFree && !customer;
}

DiningPosition::DiningPosition(Node& chair) : chairTransform(&chair), foodOnTable(PointOf(chair, "dish")) {}

Vec3 DiningPosition::Spot() const {
    return chairTransform->WorldPosition();
}

void DiningPosition::OnStopUseFood() {
    // Only the seat's side of the link is cut; the guest is not told.
    customer = nullptr;
    dishes.Hide();
}

void DiningPosition::ShowDish(int foodID, const DishStand::Cook& createFood) {
    // The constructor made sure of this node, so it is empty here only once the model has gone.
    if (foodOnTable) dishes.Show(foodID, *foodOnTable, createFood);
}

TablePosition::TablePosition(Node& chair)
    : DiningPosition(chair), outTransform(PointOf(chair, "out")), serverTransform(PointOf(chair, "server")) {}

void TablePosition::OnUseFood() {
    if (customer) customer->OnStartUseFood();
    ShowDish(CurrentFoodID, &TableManager::CreatFood);
}

void TablePosition::Reset(RoomID roomID, int groupID) {
    OnStopUseFood();
    OwnerRoomID = roomID;
    OwnerGroupID = groupID;
}

void ConveyorPosition::OnUseFood() {
    const ConveyorRoomManager& conveyor = *ConveyorRoomManager::instance;
    const int foodID = conveyor.GetRandomFoodID();
    if (customer) customer->OnStartUseFood();
    // DishStand calls this function during Show and does not keep it, which is why it may capture
    // by reference.
    ShowDish(foodID, [&](int id, Node* parent) { return conveyor.CreatFood(id, parent); });
}

}  // namespace velliora
