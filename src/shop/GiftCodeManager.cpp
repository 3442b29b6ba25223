/*
 * Redeems gift codes against the cloud database and creates new ones. A claim reads the record,
 * enters the code in the ledger, grants the goods, and then asks the database to delete the
 * record. The ledger holds codes that are paid but perhaps not yet deleted, so they cannot pay
 * twice. Requests answer through callbacks, and PlaceOf stands before each of them, so a malformed
 * code or a database not yet set up counts as a failure.
 */
#include "shop/GiftCodeManager.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/storage/Settings.h"
#include "foundation/profile/ProfileManager.h"
#include "services/database/FirebaseDataManager.h"
#include "shop/Ledger.h"
#include "shop/ShopData.h"
#include "ui/UIManager.h"

namespace velliora {
namespace {

using enum RequestStatus;
using platform::DatabaseResult;

/// A kind of reward that a code can give.
struct Giveable {
    ItemType type;
    void (ResourceSave::*add)(int);
};

// ShowReward grants only the types listed here, so a new kind of reward needs its own line.
constexpr Giveable kGiveables[] = {
    {ItemType::Gem, &ResourceSave::AddGem},
    {ItemType::NormalChest, &ResourceSave::AddNormalChest},
    {ItemType::AdvancedChest, &ResourceSave::AddAdvancedChest},
    {ItemType::ADTicket, &ResourceSave::AddADTicket},
    {ItemType::TimeSkip_1H, &ResourceSave::AddTimeSkipTicket_1H},
    {ItemType::TimeSkip_4H, &ResourceSave::AddTimeSkipTicket_4H},
    {ItemType::TimeSkip_24H, &ResourceSave::AddTimeSkipTicket_24H},
    {ItemType::NormalSkinBox, &ResourceSave::AddNormalSkinBox},
    {ItemType::AdvancedSkinBox, &ResourceSave::AddAdvanceSkinBox},
    {ItemType::ExpertSkinBox, &ResourceSave::AddExpertSkinBox},
};

/// None for a text that is no code, and until the database is set up.
std::optional<platform::DatabaseReference> PlaceOf(const std::string& code) {
    const auto& database = FirebaseDataManager::Instance;
    if (!GiftCode::IsWellFormed(code) || !database || !database->m_DatabaseReference) return std::nullopt;
    return database->m_DatabaseReference->Child("GiftCode").Child(code);
}

std::optional<GiftCode> RecordIn(const DatabaseResult& result, const std::string& code) {
    // A code the database does not hold comes back without JSON and counts as no record.
    if (result.error || !result.json) return std::nullopt;
    try {
        return GiftCode::Parse(code, *result.json);
    } catch (const DataError& error) {
        // A record that cannot be parsed is treated as absent, so the claim fails and grants
        // nothing.
        Log::Warning("{}", error.what());
        return std::nullopt;
    }
}

}  // namespace

void GiftCodeManager::OnFirstFrame() {
    gifts = ProfileManager::Config().giftDatas->gifts;
}

void GiftCodeManager::ClaimGiftCode(const std::string& code, StatusAnswer answer) {
    if (kGiftCodeLedger.Has(code)) {
        // The goods were given earlier and only the deletion is outstanding, so it is tried again.
        Retire(code);
        return answer(FAIL);
    }
    // insert reports false while a claim for the same code is under way, so a double press sends
    // one request. The form is tested first, which keeps malformed text out of the set.
    if (!GiftCode::IsWellFormed(code) || !claiming.insert(code).second) return answer(FAIL);
    Log::Info("Start get GIFT");
    GetGiftCodeFromServer(code, [this, code, answer](const std::optional<GiftCode>& record) {
        // Released on failure too, so the player can try the code again.
        claiming.erase(code);
        if (!record) return answer(FAIL);
        // Entered before Retire, whose successful deletion takes it out again. Until then a
        // repeated claim is refused.
        kGiftCodeLedger.Add(code);
        ShowReward(*record);
        Retire(code);
        // Success means the goods were given; the deletion may still be pending.
        answer(SUCCESS);
    });
}

void GiftCodeManager::Retire(const std::string& code) {
    // Until the goods are on the disk, the database must keep the code.
    if (!Settings::CommitNow()) return;
    RemoveGiftCode(code, [code](RequestStatus status) {
        // If the deletion fails, the entry stays: the code is still refused, and the next claim
        // repeats the deletion.
        if (status == SUCCESS) kGiftCodeLedger.Remove(code);
    });
}

void GiftCodeManager::ShowReward(const GiftCode& giftCode) {
    PlayerData& player = ProfileManager::PlayerData();
    std::vector<ItemReward> granted;
    for (const ItemPackage& item : giftCode.rewards) {
        const Giveable* giveable = FindBy(kGiveables, &Giveable::type, item.type);
        // A type without an entry in the table is passed over, and the rest of the gift is still
        // granted.
        if (!giveable) continue;
        (player.ResourceSave.*giveable->add)(item.amount);
        granted.push_back(ProfileManager::Config().shopConfig->GetItemRewardFromGift(item));
    }
    // One save after the loop covers all the goods.
    player.SaveData();
    // The goods are already in the save, so without a UI only the panel is missed.
    if (UIManager::instance && !granted.empty()) UIManager::instance->ShowUIPanelReward(granted, false);
}

void GiftCodeManager::GetGiftCodeFromServer(const std::string& code, RecordAnswer answer) {
    const auto place = PlaceOf(code);
    if (!place) return answer(std::nullopt);
    place->GetValue(WhileAlive(this, [code, answer](const DatabaseResult& result) { answer(RecordIn(result, code)); }));
}

void GiftCodeManager::RemoveGiftCode(const std::string& code, StatusAnswer answer) {
    const auto place = PlaceOf(code);
    if (!place) return answer(FAIL);
    place->RemoveValue(
        WhileAlive(this, [answer](const DatabaseResult& result) { answer(result.error ? FAIL : SUCCESS); }));
}

void GiftCodeManager::PushGiftCodeToServerAsync(const GiftCode& giftCode, StatusAnswer answer) {
    const auto place = PlaceOf(giftCode.code);
    if (!place) return answer(FAIL);
    const auto done = [answer](const DatabaseResult& result) {
        if (result.error) Log::Error("{}", *result.error);
        answer(result.error ? FAIL : SUCCESS);
    };
    place->SetRawJsonValue(ToJson(giftCode), WhileAlive(this, done));
}

void GiftCodeManager::GenerateNewGiftCodeAsync(std::vector<ItemPackage> rewards, RecordAnswer answer) {
    // The code is left to its default, which generates a random one of ten characters.
    const GiftCode giftCode{.rewards = std::move(rewards)};
    // The gift is captured by copy because the write can finish after this function has returned.
    PushGiftCodeToServerAsync(giftCode, [giftCode, answer](RequestStatus status) {
        Log::Info("{}", EnumName(status));
        if (answer) answer(status == SUCCESS ? std::optional(giftCode) : std::nullopt);
    });
}

void GiftCodeManager::GenerateGiftCodeList() {
    // No answer is passed, so each result goes no further than the log.
    for (const ItemFromGift& gift : gifts) GenerateNewGiftCodeAsync(gift.itemPackages);
}

}  // namespace velliora
