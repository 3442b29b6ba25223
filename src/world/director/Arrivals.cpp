/*
 * Puts guests, passers-by, cars and effects into the world from one shared pool.
 * UpdateCustomerAndCar and UpdateFamousKOLCar add frame time to their own timers and spawn when an
 * interval is full, while FillCustomerOnStart restores famous guests and some seated ones a single
 * time. Spawning takes a pooled object, initialises it, then tells it which part to play, and
 * callers rely on that order. isNegotitationRunning holds back further assistant cars while a
 * negotiation is under way. The street's position lists must be bound and non-empty before
 * anything spawns.
 */
#include "world/director/Arrivals.h"

#include "agents/cars/Car.h"
#include "agents/cars/FamousCar.h"
#include "agents/customer/Customer.h"
#include "agents/famous/FamousCustomer.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scripting.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "progression/boosts/AdBoostManager.h"
#include "progression/boosts/MarketingManager.h"
#include "progression/negotiation/NegotiationConfig.h"
#include "progression/negotiation/NegotiationManager.h"
#include "progression/tutorials/Tutorials.h"
#include "ui/UIManager.h"
#include "world/CameraMove.h"
#include "world/CustomTimeManager.h"
#include "world/director/GameManager.h"
#include "world/director/Screen.h"
#include "world/managers/LobbyRoomManager.h"
#include "world/managers/TableManager.h"

namespace velliora {

namespace {

constexpr float kCarSeconds = 5;
constexpr float kShortestPasserBySeconds = 2;
constexpr float kLongestPasserBySeconds = 3;
constexpr int kAwaySecondsToFillSeats = 60;
// The chance that a seat stays empty, so about one in five is filled: ten free seats bring two
// guests on average.
constexpr int kEmptySeatPercent = 80;
constexpr float kStoryGuestSpeed = 1.2f;

PlayerData& Player() {
    return ProfileManager::PlayerData();
}

// The result of Get is dereferenced unchecked, so the named template must carry a T.
template <class T>
T& Spawn(const char* templateName, Vec3 position) {
    return *GameEntityPool().Spawn(templateName, position)->Get<T>();
}

/// Counts this frame into the timer. True, starting over, when that makes up the interval.
bool IsDue(float& timer, float intervalSeconds) {
    // Time past the interval is dropped rather than carried over, so a long frame yields one spawn
    // and not a burst.
    timer += Time::Delta();
    if (timer < intervalSeconds) return false;
    timer = 0;
    return true;
}

/// The first assistant is a lesson: the interface steps aside and the camera goes along.
void IntroduceAssistant(FamousCustomer& assistant) {
    if (IsPopupOpen()) {
        UIManager::instance->CloseAllPopup();
        GameManager::instance->StopFocusRoom();
    }
    if (UIManager::instance) UIManager::instance->OnShowMainCanvas(false);
    if (Tutorials::instance) Tutorials::instance->IsShow = true;
    CameraMove::instance->SetTargetFollow(assistant.node);
}

}  // namespace

Pool& GameEntityPool() {
    return Pool::Named("GameEntity");
}

void Arrivals::BindStreet(FieldReader& field) {
    field("resOutPositions", resOutPositions);
    field("resDespawnPositions", resDespawnPositions);
    field("CarMoveTrans1", CarMoveTrans1);
    field("CarMoveTrans2", CarMoveTrans2);
    field("CarMoveTrans3", CarMoveTrans3);
    field("famousCustomerInPos", famousCustomerInPos);
}

// Serves as the starting point of new pedestrians too, so people enter at a randomly chosen end.
Vec3 Arrivals::GetDespawnPos() const {
    return Random::Pick(resDespawnPositions)->WorldPosition();
}

void Arrivals::FillCustomerOnStart() {
    // The flag is raised as it is read, so a second call spawns nobody twice.
    if (std::exchange(IsFirstFillCustomer, true)) return;
    FillFamousKOL();
    FillFamousSinger();

    // Famous guests are restored above this check because they return even after a short absence;
    // ordinary seats need at least 60 seconds away and an open restaurant.
    const CustomTimeManager& clock = *Player().timeManager;
    if (clock.IsOffRestaurant() || clock.GetOfflineTime() < kAwaySecondsToFillSeats) return;
    // The number of free seats is read once, before the first guest is placed, so guests added
    // here don't shorten the loop.
    for (int seats = TableManager::instance->GetListTablePositionEmpty().Count(); seats > 0; --seats) {
        if (Random::Range(0, 100) < kEmptySeatPercent) continue;
        Customer& guest = Spawn<Customer>("Customer", GetDespawnPos());
        guest.InitCustomer(false);
        guest.UpdateMoveSpeed(rates.customerSpeedRate);
        guest.OnCustomerUseFoodStateOnInit();
    }
}

void Arrivals::UpdateCustomerAndCar() {
    if (Player().timeManager->IsAcceptCustomer()) {
        // The timer runs before the lobby is asked. With a full queue the due guest is simply lost
        // and the wait starts again; asking first would stop the clock and send someone in the
        // moment a place came free.
        const bool isGuestDue = IsDue(deltaTimeCustomer, Player().marketingManager->GetCustormerSpawnTime());
        if (isGuestDue && LobbyRoomManager::instance->IsHasLobbyQueueEmpty()) SpawnCustomer();
        if (IsDue(deltaTimeCustomerDefault, timeDefaultCustomer)) {
            // A new wait is drawn after each passer-by, between 2 and 3 seconds; only the first
            // one uses the initial 5.
            timeDefaultCustomer = Random::Range(kShortestPasserBySeconds, kLongestPasserBySeconds);
            SpawnDefaultCustomer();
        }
    }
    // Outside the opening check, so traffic goes on while no guests are accepted.
    if (IsDue(deltaTimeCar, kCarSeconds)) SpawnCar();
}

void Arrivals::UpdateFamousKOLCar() {
    // Returning before IsDue freezes the timer, so time spent negotiating, closed or without a VIP
    // room doesn't count towards the next assistant. As the timer starts full, the first car comes
    // on the first frame that gets past this line.
    if (isNegotitationRunning || !Player().timeManager->IsAcceptCustomer() || !rooms.IsUnlockAnyVIPRoom()) return;
    if (IsDue(deltaTimeFamousCustomer, timeFamousCustomer)) SpawnFamousCar()->IsAssistantKOLCar();
}

Customer& Arrivals::SpawnPedestrian() {
    Customer& guest = Spawn<Customer>("Customer", GetDespawnPos());
    // The comparison includes equality: with a vipRate of 5 and a popularity rate of 1, rolls from
    // 0 to 6 make a VIP.
    guest.InitCustomer(static_cast<float>(Random::Range(0, 100)) <= vipRate + rates.popularityRate);
    return guest;
}

void Arrivals::SpawnCustomer() {
    // The stored rate also applies to later passers-by, who don't refresh it themselves.
    vipRate = static_cast<float>(Player().marketingManager->GetSpawnVIPRate());
    Customer& guest = SpawnPedestrian();
    // Asked again here because this method can be called without the timer's check. The pedestrian
    // already exists by then, so with no room in the queue it walks past instead.
    if (!LobbyRoomManager::instance->IsHasLobbyQueueEmpty()) return guest.OnNotComeToRestaurant();
    guest.OnComeToRestaurant();
    guest.UpdateMoveSpeed(rates.customerSpeedRate);
}

void Arrivals::SpawnDefaultCustomer() {
    SpawnPedestrian().OnNotComeToRestaurant();
}

// Nothing is left to chance here: a fixed end of the street, no VIP roll, no lobby check, and a
// set speed in place of the card rate, with the camera following.
void Arrivals::SpawnCustomer_Story() {
    Customer& guest = Spawn<Customer>("Customer", resDespawnPositions.front()->WorldPosition());
    guest.InitCustomer(false);
    guest.OnComeToRestaurant();
    guest.UpdateMoveSpeed(kStoryGuestSpeed);
    CameraMove::instance->SetTargetFollow(guest.node);
}

void Arrivals::SpawnCar() {
    // Both branches are the same kind of member, so this binds to the chosen route without copying
    // it.
    const auto& route = Random::Range(0, 2) == 0 ? CarMoveTrans1 : CarMoveTrans2;
    Spawn<Car>("Car", route.front()->WorldPosition()).InitCar(route);
}

void Arrivals::SpawnCashFx(const Node& at) {
    GameEntityPool().Spawn("CashFX", Flat(at.WorldPosition()));
}

// The car comes back without a role; the caller must set one, as singer or assistant, right after.
FamousCar* Arrivals::SpawnFamousCar() {
    FamousCar& car = Spawn<FamousCar>("FamousCar", CarMoveTrans3.front()->WorldPosition());
    car.InitCar();
    return &car;
}

void Arrivals::SpawnFamousSingerCar() {
    SpawnFamousCar()->IsSingerCar();
}

FamousCustomer* Arrivals::SpawnFamousCustomer() {
    FamousCustomer& guest = Spawn<FamousCustomer>("FamousCustomer", famousCustomerInPos->WorldPosition());
    guest.InitCustomer();
    // A pooled guest may still carry the flags of its last use, so both are cleared here and
    // callers set theirs afterwards.
    guest.isSinger = guest.IsAssistant = false;
    return &guest;
}

// With no singer booked nothing is spawned. isSingImmediate is for a singer restored on loading,
// who resumes a running booking and has its time checked.
void Arrivals::SpawnFamousSinger(bool isSingImmediate) {
    const NegotiationID* booked = Player().adBoostManager->GetSingerActive();
    if (!booked) return;
    FamousCustomer* singer = SpawnFamousCustomer();
    singer->isSinger = true;
    singer->UpdateMesh(booked->mesh);
    singer->OnAcceptNegotiation_SINGER();
    if (!isSingImmediate) return;
    singer->OnContinueAfterOffline_SINGER();
    singer->CheckTimeWhenCreated();
}

void Arrivals::FillFamousSinger() {
    if (Player().adBoostManager->IsBoostSpeedActive()) SpawnFamousSinger(true);
}

void Arrivals::SpawnAssistantFamousKOL() {
    FamousCustomer* assistant = SpawnFamousCustomer();
    assistant->IsAssistant = true;
    assistant->UpdateMeshAssistant();
    // Set before the order starts, this stops UpdateFamousKOLCar until
    // StopAssitantFamousCustomerTaking clears it.
    isNegotitationRunning = true;
    assistant->OnOrderNegotiation();
    if (!Player().GetNegotiationManager().IsPassTutorial) IntroduceAssistant(*assistant);
}

FamousCustomer* Arrivals::SpawnContractGuest(const NegotiationContract& contract) {
    // The person is looked up before spawning, so an unknown ID gives null and leaves no
    // half-prepared guest in the world.
    const NegotiationID* person = Player().GetNegotiationManager().GetInfoByID(contract.negotiationID);
    if (!person) return nullptr;
    FamousCustomer* guest = SpawnFamousCustomer();
    guest->UpdateMesh(person->mesh);
    // Ties the guest to its contract by the contract's own ID, not the person's.
    guest->negotiationSaverID = contract.id;
    return guest;
}

void Arrivals::SpawnNewFamousKOLInRes() {
    const auto& contracts = Player().GetNegotiationManager().actives;
    if (contracts.empty()) return;
    // Takes the last active contract, so a new one must already be at the end of the list when
    // this is called.
    if (FamousCustomer* guest = SpawnContractGuest(contracts.back())) guest->OnAcceptNegotiation_KOL();
}

void Arrivals::FillFamousKOL() {
    for (const NegotiationContract& contract : Player().GetNegotiationManager().actives) {
        // Contracts with no time left are skipped, as are those whose person can't be found; the
        // rest still get their guests.
        FamousCustomer* guest = contract.time > 0 ? SpawnContractGuest(contract) : nullptr;
        if (!guest) continue;
        guest->OnContinueAfterOffline_KOL();
        guest->CheckTimeWhenCreated();
    }
}

bool Arrivals::IsAcceptFamousCustomer() const {
    return Player().timeManager->IsAcceptFamousCustomer();
}

const NegotiationID* Arrivals::CreatNegotiation() {
    return Player().GetNegotiationManager().GetRandom();
}

}  // namespace velliora
