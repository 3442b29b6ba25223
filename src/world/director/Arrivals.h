#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace velliora {

class Customer;
class FamousCar;
class FamousCustomer;
class FieldReader;
class Node;
class Pool;
class RoomDirectory;
struct CardRates;
struct NegotiationContract;
struct NegotiationID;

/// The pool of a world's people, cars and effects.
Pool& GameEntityPool();

/// The street: who comes along it and when, from guests and passers-by to famous people and their cars.
class Arrivals {
public:
    Arrivals(const RoomDirectory& rooms, const CardRates& rates) : rooms(rooms), rates(rates) {}

    std::vector<Ref<Node>> resOutPositions;      ///< Outside the door: for those who never sat down, and for the rest.
    std::vector<Ref<Node>> resDespawnPositions;  ///< The street's ends.
    std::vector<Ref<Node>> CarMoveTrans1;
    std::vector<Ref<Node>> CarMoveTrans2;
    std::vector<Ref<Node>> CarMoveTrans3;  ///< The famous guests' route.
    Ref<Node> famousCustomerInPos;
    bool isNegotitationRunning = false;
    float vipRate = 5;  ///< Per cent, before the popularity card.

    const std::vector<Ref<Node>>& GetOutDoorPos() const { return resOutPositions; }
    /// Either end of the street.
    Vec3 GetDespawnPos() const;

    /// Once: brings back who would still be here, and seats a few guests after an absence.
    void FillCustomerOnStart();
    void UpdateCustomerAndCar();
    void UpdateFamousKOLCar();

    void SpawnCustomer();
    void SpawnDefaultCustomer();
    void SpawnCustomer_Story();
    void SpawnCar();
    void SpawnCashFx(const Node& at);

    FamousCar* SpawnFamousCar();
    void SpawnFamousSingerCar();
    FamousCustomer* SpawnFamousCustomer();
    void SpawnFamousSinger(bool isSingImmediate);
    void SpawnAssistantFamousKOL();
    void SpawnNewFamousKOLInRes();
    void FillFamousKOL();
    void FillFamousSinger();
    bool IsAcceptFamousCustomer() const;
    const NegotiationID* CreatNegotiation();
    void SetAssitantFamousCustomerTaking() { isNegotitationRunning = true; }
    void StopAssitantFamousCustomerTaking() { isNegotitationRunning = false; }

protected:
    void BindStreet(FieldReader& field);

private:
    static constexpr float timeFamousCustomer = 180;

    Customer& SpawnPedestrian();
    FamousCustomer* SpawnContractGuest(const NegotiationContract& contract);

    const RoomDirectory& rooms;
    const CardRates& rates;
    bool IsFirstFillCustomer = false;
    float timeDefaultCustomer = 5;
    float deltaTimeCustomer = 0;
    float deltaTimeCar = 0;
    float deltaTimeCustomerDefault = 0;
    // Starts full, so that the first assistant comes as soon as one may.
    float deltaTimeFamousCustomer = timeFamousCustomer;
};

}  // namespace velliora
