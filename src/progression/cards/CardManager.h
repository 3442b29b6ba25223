#pragma once

#include <string>
#include <vector>

#include "foundation/profile/Ranges.h"
#include "progression/cards/CardIAP.h"
#include "progression/cards/CardInfo.h"

namespace velliora {

struct SpecialCharacterInfo;

/// The player's progress on one owned card.
struct CardSaveInfor {
    int ID = 0;
    int level = 1;
    int currentAmount = 0;  ///< Spare copies, not yet spent on levels.

    void Fields(auto& field) {
        field("ID", ID);
        field("level", level);  // Held to the card's own levels at load.
        field("currentAmount", currentAmount, kCounts);
    }
};

/// The player's normal, character and shop cards, and the rates that they give the restaurant.
class CardManager {
public:
    std::vector<CardSaveInfor> ownedCards;
    std::vector<CardSaveInfor> ownedChars;
    std::vector<int> ownerCardIAP_ID;
    int bonusFinanceIAP = 0;      ///< Per cent, from the VIP packs.
    int bonusOfflineTimeIAP = 0;  ///< Hours.

    void LoadData();
    void SaveData();

    void AddCard(int cardID, int amount);
    /// Spends the copies for the next level. The caller has checked that there are enough.
    void UpgradeCard(int cardID);
    const CardSaveInfor* GetOwnerCardByID(int cardID) const;
    int GetCardLevelByID(int cardID) const;
    int GetCardAmountByID(int cardID) const;

    void AddCharacter(int id, int amount);
    void UnlockNewEventStaff(int id);
    void UpgradeCharacterCard(int id);
    int GetCharacterCardLevelByID(int id) const;
    int GetCharacterCardAmountByID(int id) const;
    bool CheckCharacterCardUnlocked(int id) const;
    const CardInfo* GetCharacterCardById(int id) const;
    /// 0 unless the card is owned and belongs to the world that was selected at load.
    float GetCharacterCardValueById(int id) const;
    const std::vector<CardInfo>& GetCharacterCardList() const { return characterCards; }
    const std::vector<const CardInfo*>& GetGachaCharacterCardList() const { return characterCardsGacha; }
    const SpecialCharacterInfo* GetEventStaffById(int id) const;

    void AddCardIAP(int id);
    void AddCardIAPOneTime(int id);
    bool IsOwnedCardIAP(int cardId) const;
    float GetFinanceRate_CardIAP() const;
    /// GetFinanceRate_CardIAP as it stood when first asked for.
    float GetFinanceRate_FinanceCardIAP();
    /// The hours of absence that earn money.
    int GetExtraHour_OfflineTimeCardIAP() const;

    // Each rate is the work of the normal card with that id.
    float GetWaiterSpeedRate() const { return RaisedBy(1); }
    float GetCustomerSpeedRate() const { return RaisedBy(2); }
    float GetCleanerSpeedRate() const { return RaisedBy(3); }
    float GetChefCookingTimeRate() const { return LoweredBy(4); }
    float GetChefSalaryRate() const { return LoweredBy(5); }
    float GetWaiterSalaryRate() const { return LoweredBy(6); }
    float GetCleanerSalaryRate() const { return LoweredBy(7); }
    float GetCustomerWaitingTimeRate() const { return RaisedBy(8); }
    float GetCustomerWCTimeRate() const { return LoweredBy(9); }
    float GetCustomerEatingTimeRate() const { return LoweredBy(10); }
    float GetDeliciousFoodRate() const { return RaisedBy(11); }
    float GetReceptionistOrderTimeRate() const { return LoweredBy(12); }
    float GetCustomerSatisfactionRate() const { return RaisedBy(13); }
    /// Percentage points added to the VIP chance, not a factor.
    float GetRestaurantPopularityRate() const { return GetCardValueByID(14); }
    float GetCleanerWorkingTimeRate() const { return LoweredBy(15); }
    float GetTipWaiterRate() const { return RaisedBy(16); }
    float GetTipReceptionRate() const { return RaisedBy(17); }
    float GetTipChefRate() const { return RaisedBy(18); }
    float GetTipCleanerRate() const { return RaisedBy(19); }
    /// The multiplier of every payment: shop cards, the income card and the VIP packs together.
    float GetFinanceRate();

    void Fields(auto& field) {
        field("ownedCards", ownedCards);
        field("ownedChars", ownedChars);
        field("ownerCardIAP_ID", ownerCardIAP_ID);
        field("bonusFinanceIAP", bonusFinanceIAP, kCounts);
        // Nothing in the game grants these hours.
        field("bonusOfflineTimeIAP", bonusOfflineTimeIAP, Range<int>{0, 0});
    }

private:
    void LoadCharacterCard();
    float GetCardValueByID(int cardID) const;
    float RaisedBy(int cardID) const { return (100 + GetCardValueByID(cardID)) / 100; }
    float LoweredBy(int cardID) const { return (100 - GetCardValueByID(cardID)) / 100; }
    float GetFinanceRate_CardNormal() const { return GetCardValueByID(20) / 100; }
    const CardIAP* GetCardIAPByID(int id) const;
    int SumExtraValue(CardIAPType type) const;

    float financeRate = 0;
    bool IsChangeData = false;
    std::vector<CardInfo> characterCards;
    std::vector<const CardInfo*> characterCardsGacha;
    std::vector<CardInfo> characterCardsInThisWord;
};

}  // namespace velliora
