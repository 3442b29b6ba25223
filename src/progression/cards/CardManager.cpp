/*
 * Keeps the player's normal, character and shop cards and works out the rates that they yield.
 * Normal and character cards go through the same helpers, which take an owned list, with a
 * catalogue where one is needed, and match entries by ID. LoadData comes before any other use: it
 * reads the record, builds the character catalogue and then trims the owned lists to what the
 * catalogues hold. Later changes set a flag, and SaveData writes the record only when it is set.
 */
#include "progression/cards/CardManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Find.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "event/EventStaffDataAsset.h"
#include "event/characters/SpecialCharManager.h"
#include "foundation/profile/ProfileManager.h"
#include "foundation/profile/StoredRecord.h"
#include "progression/cards/CardDataConfig.h"
#include "shop/ShopData.h"

namespace velliora {
namespace {

constexpr const char* kKey = "CardManager";
constexpr int kVip2PackIncomePercent = 100;
constexpr int kVip3PackIncomePercent = 150;
constexpr int kFreeOfflineHours = 1;

// Normal and character cards are collected by the same rules, each from a catalogue of its own.
using Collection = std::vector<CardSaveInfor>;
using Catalogue = std::vector<CardInfo>;

const Catalogue& NormalCards() {
    return ProfileManager::Config().cardData->cardList;
}

int LevelIn(const Collection& owned, int id) {
    const CardSaveInfor* card = FindBy(owned, &CardSaveInfor::ID, id);
    // An owned card starts at level 1, so 0 can stand for a card not owned.
    // CheckCharacterCardUnlocked relies on this.
    return card ? card->level : 0;
}

int SpareCopiesIn(const Collection& owned, int id) {
    const CardSaveInfor* card = FindBy(owned, &CardSaveInfor::ID, id);
    return card ? card->currentAmount : 0;
}

float ValueIn(const Collection& owned, const Catalogue& catalogue, int id) {
    const CardInfo* info = FindBy(catalogue, &CardInfo::ID, id);
    // A card missing from the given catalogue is worth 0 even when owned, so the caller's choice
    // of catalogue decides which cards count.
    return info ? info->ValueAt(LevelIn(owned, id)) : 0;
}

/// True for a card's first win.
bool AddCopies(Collection& owned, int id, int amount) {
    if (CardSaveInfor* card = FindBy(owned, &CardSaveInfor::ID, id)) {
        card->currentAmount = SaturatingAdd(card->currentAmount, amount);
        return false;
    }
    // The first win gives level 1 on top of the copies: winning 3 at once leaves level 1 with all
    // 3 spare.
    owned.push_back({.ID = id, .level = 1, .currentAmount = amount});
    return true;
}

void LevelUp(Collection& owned, const Catalogue& catalogue, int id) {
    CardSaveInfor* card = FindBy(owned, &CardSaveInfor::ID, id);
    const CardInfo* info = FindBy(catalogue, &CardInfo::ID, id);
    // The level check also keeps the index below within cardAmountLevel, whose size is MaxLevel.
    if (!card || !info || card->level >= info->MaxLevel()) return;
    // The price belongs to the level being left, so it is read before the level goes up. Leaving
    // level 2 costs element 2.
    card->currentAmount -= info->cardAmountLevel[card->level];
    ++card->level;
}

void FitToCatalogue(Collection& owned, const Catalogue& catalogue) {
    // Unknown cards must go first, because the loop below uses what FindBy returns without a null
    // check.
    std::erase_if(owned, [&](const CardSaveInfor& card) { return !FindBy(catalogue, &CardInfo::ID, card.ID); });
    for (CardSaveInfor& card : owned) {
        // std::clamp needs its upper bound to be no less than 1, so every catalogue card must have
        // at least one entry in cardAmountLevel.
        card.level = std::clamp(card.level, 1, FindBy(catalogue, &CardInfo::ID, card.ID)->MaxLevel());
    }
}

// Every character gets the same ladder of five levels, worth 10 to 30 per cent. An owned card
// starts at level 1, so element 0 of the amounts is not spent; reaching level 5 takes 3 + 5 + 7 +
// 9 = 24 copies.
CardInfo MakeCharacterCard(const SpecialCharacterInfo& character) {
    return {.name = character.staffName,
            .NameLocalizeID = character.localizeId,
            .ID = character.id,
            .cardRarity = Rarity::Legendary,
            .cardValues = {10, 15, 20, 25, 30},
            .description = character.description,
            .DesLocalizeID = character.desLocalId,
            .sprOn = character.skinIcon,
            .sprOff = character.skinIcon,
            .cardAmountLevel = {1, 3, 5, 7, 9},
            .cardType = CardType::CharacterCard};
}

}  // namespace

void CardManager::LoadData() {
    Log::Info("CardManager LoadData");
    LoadRecord(kKey, *this);
    // Has to come before the characters are fitted: against an empty catalogue, FitToCatalogue
    // would erase every one that the player owns.
    LoadCharacterCard();
    FitToCatalogue(ownedCards, NormalCards());
    FitToCatalogue(ownedChars, characterCards);
    // Drops the shop cards that the shop's configuration does not know. Repeats of a known card
    // stay, since each counts.
    std::erase_if(ownerCardIAP_ID, [this](int id) { return !GetCardIAPByID(id); });
    // Called for its side effect: it sets bonusFinanceIAP from the packs owned, over whatever the
    // record held.
    GetFinanceRate();
}

void CardManager::SaveData() {
    if (std::exchange(IsChangeData, false)) SaveRecord(kKey, *this);
}

void CardManager::LoadCharacterCard() {
    characterCards.clear();
    characterCardsInThisWord.clear();
    for (const SpecialCharacterInfo& character : ProfileManager::Config().eventStaffData->eventStaffs) {
        characterCards.push_back(MakeCharacterCard(character));
        if (character.selectedWorld == ProfileManager::PlayerData().selectedWorld) {
            // A copy, not a pointer, since characterCards may move its elements as it grows. The
            // list follows the world selected now and stays as it is until the next load.
            characterCardsInThisWord.push_back(characterCards.back());
        }
    }
}

void CardManager::AddCard(int cardID, int amount) {
    AddCopies(ownedCards, cardID, amount);
    IsChangeData = true;
}

void CardManager::UpgradeCard(int cardID) {
    LevelUp(ownedCards, NormalCards(), cardID);
    IsChangeData = true;
}

const CardSaveInfor* CardManager::GetOwnerCardByID(int cardID) const {
    return FindBy(ownedCards, &CardSaveInfor::ID, cardID);
}

int CardManager::GetCardLevelByID(int cardID) const {
    return LevelIn(ownedCards, cardID);
}

int CardManager::GetCardAmountByID(int cardID) const {
    return SpareCopiesIn(ownedCards, cardID);
}

float CardManager::GetCardValueByID(int cardID) const {
    return ValueIn(ownedCards, NormalCards(), cardID);
}

void CardManager::AddCharacter(int id, int amount) {
    // Only the first win unlocks the staff member; later ones just add spare copies.
    if (AddCopies(ownedChars, id, amount)) UnlockNewEventStaff(id);
    IsChangeData = true;
}

void CardManager::UnlockNewEventStaff(int id) {
    // Without an instance nothing is unlocked here, but AddCharacter has already recorded the card
    // as owned.
    if (SpecialCharManager::instance) SpecialCharManager::instance->UnlockNewStaff(id);
}

void CardManager::UpgradeCharacterCard(int id) {
    LevelUp(ownedChars, characterCards, id);
    IsChangeData = true;
}

int CardManager::GetCharacterCardLevelByID(int id) const {
    return LevelIn(ownedChars, id);
}

int CardManager::GetCharacterCardAmountByID(int id) const {
    return SpareCopiesIn(ownedChars, id);
}

bool CardManager::CheckCharacterCardUnlocked(int id) const {
    return LevelIn(ownedChars, id) > 0;
}

const CardInfo* CardManager::GetCharacterCardById(int id) const {
    // Points into characterCards, so the result must not be kept across LoadData, which rebuilds
    // that list.
    return FindBy(characterCards, &CardInfo::ID, id);
}

float CardManager::GetCharacterCardValueById(int id) const {
    return ValueIn(ownedChars, characterCardsInThisWord, id);
}

const SpecialCharacterInfo* CardManager::GetEventStaffById(int id) const {
    return ProfileManager::Config().eventStaffData->GetEventStaffById(id);
}

void CardManager::AddCardIAP(int id) {
    // Repeats are kept on purpose of the sum: a card added twice counts twice in SumExtraValue.
    // AddCardIAPOneTime is the way to add one that must count once.
    ownerCardIAP_ID.push_back(id);
    IsChangeData = true;
}

void CardManager::AddCardIAPOneTime(int id) {
    if (!IsOwnedCardIAP(id)) ownerCardIAP_ID.push_back(id);
    IsChangeData = true;
}

bool CardManager::IsOwnedCardIAP(int cardId) const {
    return Contains(ownerCardIAP_ID, cardId);
}

const CardIAP* CardManager::GetCardIAPByID(int id) const {
    return ProfileManager::Config().shopConfig->GetCardByID(id);
}

int CardManager::SumExtraValue(CardIAPType type) const {
    int sum = 0;
    for (const int id : ownerCardIAP_ID) {
        const CardIAP* card = GetCardIAPByID(id);
        // The null check covers IDs added since the load, which have not been matched against the
        // shop.
        if (card && card->type == type) sum += card->extraValue;
    }
    return sum;
}

float CardManager::GetFinanceRate_CardIAP() const {
    // Extra values of 50 and 100 give (100 + 150) / 100 = 2.5; with no such card the rate is 1.
    return (100.0f + SumExtraValue(CardIAPType::FINANCIAL_MANAGER)) / 100;
}

float CardManager::GetFinanceRate_FinanceCardIAP() {
    // 0 marks a rate not yet worked out. Once set, it is not refreshed when another card is added,
    // unlike GetFinanceRate_CardIAP, which sums afresh on each call.
    if (financeRate == 0) financeRate = GetFinanceRate_CardIAP();
    return financeRate;
}

int CardManager::GetExtraHour_OfflineTimeCardIAP() const {
    // One hour is free, and the cards add to it: two cards of 2 hours make 1 + 2 + 2 = 5.
    return SaturatingAdd(kFreeOfflineHours + SumExtraValue(CardIAPType::OFFLINE_TIME), bonusOfflineTimeIAP);
}

float CardManager::GetFinanceRate() {
    const ResourceSave& resources = ProfileManager::PlayerData().ResourceSave;
    // Worked out anew on each call, so a pack bought during play counts from the next call on.
    bonusFinanceIAP = (resources.isBoughtV2Pack ? kVip2PackIncomePercent : 0) +
                      (resources.isBoughtV3Pack ? kVip3PackIncomePercent : 0);
    // The bonuses are added, not multiplied. Shop cards of 50 per cent, an income card at 20 and
    // both packs at 100 + 150 give 1.5 + 0.2 + 2.5 = 4.2.
    return GetFinanceRate_CardIAP() + GetFinanceRate_CardNormal() + bonusFinanceIAP / 100.0f;
}

}  // namespace velliora
