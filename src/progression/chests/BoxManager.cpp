/*
 * Turns a chest kind into cards and keeps the timer of the free chest. OpenBox looks the chest up,
 * RandomCard settles how many cards each rarity gets before it picks them, and AddToCardManager
 * passes the tally in amountOfEachCard to the collection. The tally stays readable until the next
 * opening or load. Changes to the stored fields set IsChangeData, and SaveData writes only when it
 * is set.
 */
#include "progression/chests/BoxManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "foundation/profile/ProfileManager.h"
#include "foundation/profile/StoredRecord.h"
#include "progression/RealTime.h"
#include "progression/cards/CardDataConfig.h"
#include "progression/cards/CardManager.h"
#include "ui/UIManager.h"
#include "world/CustomTimeManager.h"

namespace velliora {
namespace {

constexpr const char* kKey = "BoxManager";

// The pointers lead into the configuration's own card list, so they hold only while that list
// stays unchanged.
std::vector<const CardInfo*> CardsOf(Rarity rarity) {
    std::vector<const CardInfo*> pool;
    for (const CardInfo& card : ProfileManager::Config().cardData->cardList) {
        if (card.cardRarity == rarity) pool.push_back(&card);
    }
    return pool;
}

/// The slot that one weighted draw hits; one past the rarities for the character card.
std::size_t DrawSlot(const BoxInfo& box) {
    float total = box.characterCardRate;
    for (const CardEarnable& slot : box.cardEarnable) total += slot.earnableChance;

    // With the free chest's weights of 60 and 40, a roll of 75 leaves 15 after the first slot and
    // -25 after the second, so slot 1 is hit.
    float roll = Random::Range(0.0f, total);
    for (std::size_t i = 0; i < box.cardEarnable.size(); ++i) {
        roll -= box.cardEarnable[i].earnableChance;
        if (roll < 0) return i;
    }
    return box.cardEarnable.size();
}

/// How many cards each rarity yields, followed by the number of character cards.
std::vector<int> DrawAmountOfEachType(const BoxInfo& box, bool hasCharacters) {
    std::vector<int> amounts;
    int draws = box.cardEarnAmount;
    for (const CardEarnable& slot : box.cardEarnable) {
        amounts.push_back(slot.preEarn);
        draws -= slot.preEarn;
    }
    const std::size_t characterSlot = amounts.size();
    amounts.push_back(0);

    for (; draws > 0; --draws) {
        const std::size_t slot = DrawSlot(box);
        // A second character card, or one with no character to give, goes to the chest's last
        // rarity, so the number of cards stays the same. This needs a chest with at least one
        // rarity, or the index before characterSlot would wrap around.
        const bool isRefused = slot == characterSlot && (!hasCharacters || amounts[characterSlot] > 0);
        ++amounts[isRefused ? characterSlot - 1 : slot];
    }
    return amounts;
}

}  // namespace

void BoxManager::LoadData() {
    Log::Info("BoxManager LoadData");
    LoadRecord(kKey, *this);
    amountOfEachCard.clear();
    // None before the first frame of a profile, which gives it the day's chests. Stored as read, so that a day
    // past today waits for tomorrow only.
    const int day = ReadDay(dayReal).value_or(0);
    if (std::exchange(dayReal, day) != day) IsChangeData = true;
    CountTimeAway();
}

void BoxManager::CountTimeAway() {
    if (timeBlockFreeChest <= 0) return;
    timeBlockFreeChest -= static_cast<float>(ProfileManager::PlayerData().timeManager->GetTimeAway());
    IsChangeData = true;
}

// Moving dayReal to today keeps Update from refilling the allowance before tomorrow.
void BoxManager::TakeLeast() {
    freeChestAvaible = 0;
    dayReal = Today();
    IsChangeData = true;
}

void BoxManager::SaveData() {
    if (std::exchange(IsChangeData, false)) SaveRecord(kKey, *this);
}

void BoxManager::Update() {
    if (timeBlockFreeChest > 0) {
        timeBlockFreeChest -= Time::Delta();
        IsChangeData = true;
    }
    const int today = Today();
    // The refill comes with the first frame of a later day. It sets the allowance instead of
    // adding to it, so unused chests do not carry over, and it lifts a lock that is still running.
    if (dayReal >= today) return;
    dayReal = today;
    freeChestAvaible = kFreeChestsPerDay;
    ForceSkipBlockTimeFreeChest();
}

// Does not ask IsHasFreeChest itself; the caller does that first. The floor of 0 keeps the
// allowance within its stored range.
void BoxManager::ClaimFreeChest() {
    timeBlockFreeChest = kFreeChestLockSeconds;
    freeChestAvaible = std::max(freeChestAvaible - 1, 0);
    IsChangeData = true;
}

void BoxManager::ForceSkipBlockTimeFreeChest() {
    timeBlockFreeChest = 0;
    IsChangeData = true;
}

const BoxInfo* BoxManager::GetBoxInfo(ItemType boxType) const {
    Log::Info("Find Box");
    return FindBy(ProfileManager::Config().boxData->boxs, &BoxInfo::boxType, boxType);
}

// The draw must come before AddToCardManager, which reads the tally that it leaves. Without a
// UIManager the cards are still added, just not shown.
void BoxManager::OpenBox(ItemType boxOpenType) {
    const BoxInfo* boxToOpen = GetBoxInfo(boxOpenType);
    if (!boxToOpen) return Log::Error("{} is no chest", EnumName(boxOpenType));
    RandomCard(*boxToOpen);
    AddToCardManager();
    if (UIManager::instance) UIManager::instance->ShowPanelReward(boxOpenType);
}

// Hands over the whole tally on each call, so a second call for the same opening would add its
// cards again.
void BoxManager::AddToCardManager() {
    CardManager& cards = *ProfileManager::PlayerData().cardManager;
    for (const auto& [card, amount] : amountOfEachCard) {
        if (card->cardType == CardType::CharacterCard) {
            cards.AddCharacter(card->ID, amount);
        } else {
            cards.AddCard(card->ID, amount);
        }
    }
}

void BoxManager::RandomCard(const BoxInfo& boxToOpen) {
    const auto& characters = ProfileManager::PlayerData().cardManager->GetGachaCharacterCardList();
    const std::vector<int> amountOfEachType = DrawAmountOfEachType(boxToOpen, !characters.empty());
    amountOfEachCard.clear();
    for (std::size_t i = 0; i < boxToOpen.cardEarnable.size(); ++i) {
        DrawFrom(CardsOf(boxToOpen.cardEarnable[i].cardRarity), amountOfEachType[i]);
    }
    DrawFrom(characters, amountOfEachType.back());
}

void BoxManager::DrawFrom(const std::vector<const CardInfo*>& pool, int count) {
    // A rarity without cards forfeits its share; nothing is drawn elsewhere in its place.
    if (pool.empty()) return;
    for (; count > 0; --count) AddToCountList(*Random::Pick(pool));
}

void BoxManager::AddToCountList(const CardInfo& card) {
    // Cards are matched by address, not by ID, so copies of one card merge only when they come
    // from the same entry.
    if (CardAmount* won = FindBy(amountOfEachCard, &CardAmount::card, &card)) {
        ++won->amount;
    } else {
        amountOfEachCard.push_back({&card, 1});
    }
}

}  // namespace velliora
