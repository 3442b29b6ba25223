/*
 * Loads, steps and stores the contracts of all the worlds as one record. Changes reach storage
 * only after the record has been marked.
 */
#include "foundation/profile/NegotiationSave.h"

#include <utility>

#include "foundation/profile/StoredRecord.h"
#include "foundation/profile/WorldID.h"

namespace velliora {
namespace {

constexpr const char* kKey = "NegotiationSave";
constexpr int kWorlds[] = {1, 2, 3, kChristmasWorld};

}  // namespace

// Reads into a temporary, so without a stored record the managers keep what they hold. Load runs
// on each of them either way.
void NegotiationSave::LoadData() {
    NegotiationSave stored;
    const bool isStored = LoadRecord(kKey, stored);
    for (const int world : kWorlds) {
        NegotiationManager& manager = GetNegotiationManager(world);
        if (isStored) manager = std::move(stored.GetNegotiationManager(world));
        manager.Load();
        // Contracts are only taught in the first restaurant.
        if (world != kFirstWorld) manager.IsPassTutorial = true;
    }
}

void NegotiationSave::CountTimeAway() {
    for (const int world : kWorlds) GetNegotiationManager(world).CountTimeAway();
}

void NegotiationSave::Update() {
    for (const int world : kWorlds) GetNegotiationManager(world).Update();
}

void NegotiationSave::SaveData() {
    // Clears the mark as it tests it, so an unchanged record is not written again.
    if (std::exchange(IsChangeData, false)) SaveRecord(kKey, *this);
}

NegotiationManager& NegotiationSave::GetNegotiationManager(int world) {
    return ByWorld(world, negotiationManager_a, negotiationManager_2, negotiationManager_3,
                   negotiationManager_Christmas);
}

}  // namespace velliora
