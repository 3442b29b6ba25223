/*
 * Offers contracts with guests, counts them down in real seconds and removes them once claimed.
 * GetRandom picks from GetDrawPool and writes the price into the guest's shared configuration
 * entry, from which ActiveNegotiation copies the terms into a contract. Update takes off single
 * seconds, while CountTimeAway takes off a whole absence at once, measured from timeOnlineLast. A
 * finished contract stays in actives until OnClaim.
 */
#include "progression/negotiation/NegotiationManager.h"

#include <algorithm>

#include "engine/core/Find.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/profile/NegotiationSave.h"
#include "foundation/profile/ProfileManager.h"
#include "progression/RealTime.h"
#include "world/director/GameManager.h"

namespace velliora {
namespace {

// A guest's ID, not a position in the list.
constexpr int kTutorialGuest = 0;
/// Stays away for as long as the tutorial's contract is the oldest in the book.
constexpr int kGuestAfterTutorial = 4;
/// A contract is worth about this many minutes of the restaurant's earnings.
constexpr int kProfitMinutes = 25;
constexpr float kLowestProfitFactor = 0.9f;
constexpr float kHighestProfitFactor = 1.1f;
// A contract that pays 1000 costs about 800, which leaves the player about 200.
constexpr float kCostShare = 0.8f;

std::vector<NegotiationID>& Guests() {
    return ProfileManager::Config().negotiationConfig->negotiations;
}

NegotiationSave& Record() {
    return *ProfileManager::PlayerData().NegotiationSave;
}

}  // namespace

void NegotiationManager::Load() {
    Log::Info("NegotiationManager Load");
    // Contracts whose guest is no longer configured go first, because the next loop uses the
    // result of GetInfoByID without a null check.
    std::erase_if(actives,
                  [this](const NegotiationContract& contract) { return !GetInfoByID(contract.negotiationID); });
    // The limit comes before the absence is taken off. With a guest's contract of 3600 seconds, a
    // stored 5000 becomes 3600, and an absence of 600 then leaves 3000.
    for (NegotiationContract& contract : actives)
        contract.time = std::min(contract.time, GetInfoByID(contract.negotiationID)->time);
    CountTimeAway();
}

void NegotiationManager::CountTimeAway() {
    if (timeOnlineLast.empty()) return;
    if (CountDown(ToInt(TimeAwaySince(timeOnlineLast)))) Record().IsMarkChangeData();
    // The absence is counted: a save before the first frame must not leave it to be counted again.
    timeOnlineLast = DateNow();
}

void NegotiationManager::Update() {
    // A change like any other, so that a save holds the moment with the contracts that it counted.
    timeOnlineLast = DateNow();
    Record().IsMarkChangeData();
    // Contract times are whole seconds, so the fractions of frames gather here until they make up
    // one.
    deltaTime += RealDeltaWhileRunning();
    if (deltaTime < 1) return;
    deltaTime = 0;
    CountDown(1);
}

bool NegotiationManager::CountDown(int seconds) {
    bool anyRan = false;
    for (NegotiationContract& contract : actives) {
        if (contract.time <= 0) continue;
        // Subtracting in double keeps a very long absence from overflowing an int.
        contract.time = ToInt(static_cast<double>(contract.time) - seconds);
        anyRan = true;
    }
    return anyRan;
}

std::vector<NegotiationID*> NegotiationManager::GetDrawPool() const {
    const bool isTutorialFirst = !actives.empty() && actives.front().negotiationID == kTutorialGuest;
    std::vector<NegotiationID*> pool;
    for (NegotiationID& guest : Guests()) {
        // The tutorial's guest is never drawn at random; GetNegotiationTutorial is the way to that
        // offer.
        const bool isHeldBack = guest.ID == kTutorialGuest || (isTutorialFirst && guest.ID == kGuestAfterTutorial);
        if (!isHeldBack && !IsDuplicateNego(guest)) pool.push_back(&guest);
    }
    return pool;
}

// Needs a GameManager whenever a guest is left to draw. The result points at the configuration
// entry itself, so drawing the same guest again changes an offer still held by the caller, while a
// signed contract keeps its own profit.
const NegotiationID* NegotiationManager::GetRandom() {
    const std::vector<NegotiationID*> pool = GetDrawPool();
    if (pool.empty()) return nullptr;
    NegotiationID* guest = Random::Pick(pool);
    const auto profit = static_cast<float>(GameManager::instance->GetCashProfit(kProfitMinutes));
    guest->earn = ToInt(profit * Random::Range(kLowestProfitFactor, kHighestProfitFactor));
    guest->cost = ToInt(static_cast<float>(guest->earn) * kCostShare);
    return guest;
}

bool NegotiationManager::IsAvaiableNewNegotiation() const {
    return !GetDrawPool().empty();
}

const NegotiationID* NegotiationManager::GetInfoByID(int id) const {
    return FindBy(Guests(), &NegotiationID::ID, id);
}

// Goes by position, not by ID. An empty list makes at() throw.
const NegotiationID* NegotiationManager::GetNegotiationTutorial() const {
    return &Guests().at(0);
}

// Only running contracts count. A guest whose contract is finished but unclaimed can be drawn and
// signed again, which is why contracts carry numbers of their own.
bool NegotiationManager::IsDuplicateNego(const NegotiationID& negotiation) const {
    return std::ranges::any_of(actives, [&](const NegotiationContract& contract) {
        return contract.negotiationID == negotiation.ID && contract.time > 0;
    });
}

void NegotiationManager::ActiveNegotiation(const NegotiationID& negotiation) {
    if (IsDuplicateNego(negotiation)) return;
    // Adding at the back keeps the oldest contract in front, where GetDrawPool looks for the
    // tutorial's.
    actives.push_back(
        {.id = GetNextID(), .negotiationID = negotiation.ID, .time = negotiation.time, .profit = negotiation.earn});
    Record().IsMarkChangeData();
    Record().SaveData();
}

// One above the highest number in the book: 1 and 3 give 4, and an empty book gives 1. Numbers are
// unique among present contracts only, since claiming the highest frees it for reuse.
int NegotiationManager::GetNextID() const {
    int highest = 0;
    for (const NegotiationContract& contract : actives) highest = std::max(highest, contract.id);
    return SaturatingAdd(highest, 1);
}

// An unknown number also gives 0, so only IsDone tells a finished contract from a missing one.
int NegotiationManager::GetTimeByID(int id) const {
    const NegotiationContract* contract = FindBy(actives, &NegotiationContract::id, id);
    return contract ? contract->time : 0;
}

void NegotiationManager::ForceDone(int ID) {
    NegotiationContract* contract = FindBy(actives, &NegotiationContract::id, ID);
    if (!contract) return;
    contract->time = 0;
    Record().IsMarkChangeData();
}

bool NegotiationManager::IsDone(int ID) const {
    const NegotiationContract* contract = FindBy(actives, &NegotiationContract::id, ID);
    return contract && contract->time <= 0;
}

// Removes a running contract as readily as a finished one; IsDone is the check to make beforehand.
void NegotiationManager::OnClaim(int ID) {
    const auto removed =
        std::erase_if(actives, [ID](const NegotiationContract& contract) { return contract.id == ID; });
    if (removed > 0) Record().IsMarkChangeData();
}

}  // namespace velliora
