// Whatever is done to one thing in the data folder, the game starts, plays, and keeps everything else.
#include <nlohmann/json.hpp>

#include "engine/core/Find.h"
#include "engine/storage/SettingsFile.h"
#include "event/ChristmasEventManager.h"
#include "foundation/profile/NegotiationSave.h"
#include "foundation/profile/QuestSave.h"
#include "foundation/profile/RoomSave.h"
#include "foundation/profile/StoredRecord.h"
#include "foundation/profile/WorldID.h"
#include "progression/boosts/AdBoostManager.h"
#include "progression/boosts/MarketingManager.h"
#include "progression/cards/CardManager.h"
#include "progression/chests/BoxManager.h"
#include "progression/outfits/SkinManager.h"
#include "progression/quests/QuestManager.h"
#include "progression/research/ResearchManager.h"
#include "progression/rewards/DailyRewardsManager.h"
#include "progression/rewards/RewardRoomManager.h"
#include "shop/Ledger.h"
#include "shop/OfferID.h"
#include "shop/store/Products.h"
#include "support/VeteranTest.h"
#include "warehouse/WareHouseManager.h"

namespace velliora {
namespace {

// Largest and Smallest spare the fields that say what an entry is, or the entry would just be skipped.
NAMED_ENUM(Damage, Truncated, Mistyped, UnknownIDs, Largest, Smallest);
using enum Damage;

constexpr double kHuge = 1e300;

bool IsIdentity(std::string_view key) {
    return key.ends_with("ID") || key.ends_with("Type") || key == "id" || key == "type" || key == "world" ||
           key == "researchName";
}

Json Extreme(const Json& value, bool isLargest) {
    if (value.is_number()) return isLargest ? kHuge : -kHuge;
    if (value.is_boolean()) return isLargest;
    return (isLargest ? DateTime::Max() : DateTime::Min()).ToString();
}

void DamageValues(Json& value, Damage damage, const std::string& key = "") {
    if (value.is_object()) {
        for (auto& [name, member] : value.items()) DamageValues(member, damage, name);
    } else if (value.is_array()) {
        for (Json& item : value) DamageValues(item, damage, key);
        // An entry of the wrong type, or one too many.
        if (damage == Mistyped) value.push_back(nullptr);
        if (damage == Largest && !value.empty()) value.push_back(Json(value.front()));
    } else if (damage == Mistyped) {
        if (!IsIdentity(key)) value = value.is_string() ? Json(7) : Json("seven");
    } else if (IsIdentity(key) == (damage == UnknownIDs)) {
        value = Extreme(value, damage != Smallest);
    }
}

std::string DamageText(const std::string& text, Damage damage) {
    if (damage == Truncated) return text.substr(0, text.size() / 2);
    Json json = Json::parse(text);
    DamageValues(json, damage);
    return json.dump();
}

Settings::Value DamageSetting(const Settings::Value& value, Damage damage) {
    const auto* text = std::get_if<std::string>(&value);
    if (damage == Mistyped) return text ? Settings::Value(0.5) : "";
    if (text) return Extreme(*text, damage == Largest).get<std::string>();
    if (std::holds_alternative<double>(value)) return damage == Largest ? FLT_MAX : -FLT_MAX;
    return damage == Largest ? INT64_MAX : INT64_MIN;
}

class DamagedData : public VeteranTest {
public:
    struct Record {
        const char* key;
        /// Whether it still holds what the veteran put there.
        bool (*isIntact)(int world);
    };

    static constexpr Record kRecords[] = {
        {"ResourceSave", [](int) { return Player().GetGem() >= kGems; }},
        {"QuestSave", [](int world) { return Contains(Player().QuestSave->GetQuestManager(world).claimedID, kQuest); }},
        {"NegotiationSave",
         [](int world) { return !Player().NegotiationSave->GetNegotiationManager(world).actives.empty(); }},
        {"RoomSave_", [](int world) { return Player().GetStarWorld(world) > 0; }},
        {"CustomTimeManager", [](int) { return Clock().dayInGame >= kGameDay; }},
        {"AdBoostManager", [](int) { return Player().adBoostManager->IsBoostReputationActive(); }},
        {"MarketingManager", [](int) { return Player().marketingManager->IsBoostingAdsActive(); }},
        {"BoxManager", [](int) { return Player().boxManager->freeChestAvaible == BoxManager::kFreeChestsPerDay - 1; }},
        {"CardManager", [](int) { return Player().cardManager->GetCardLevelByID(kCard) == 1; }},
        {"ResearchManager", [](int) { return Player().researchManager->GetLevelByName(ResearchName::Hamburger) == 2; }},
        {"SkinManagerSave", [](int) { return Player().skinManager->IsContainSkin(kOutfit); }},
        {"WareHouseManager", [](int) { return Player().wareHouseManager->wareHouseChest == kWarehouseChests; }},
        {"RewardRoomManager", [](int) { return !Player()._RewardRoomManager->_RewardRooms.empty(); }},
        {"SpecialEventManagerSave", [](int) { return Player().christmasEventManager->totalCustomer >= kEventGuests; }},
        {"PurchaseLedger", [](int) { return kPurchaseLedger.Has(kPayment); }},
    };

protected:
    void Prepare(int inWorld = 1) {
        world = inWorld;
        MakeSave(world);
        const SettingsFile file(folder.Path(), sound);
    }

    /// Puts the veteran's save back, but for `changes`.
    void Store(SettingsFile::Changes changes) {
        Settings::Values stored;
        SettingsFile file(folder.Path(), stored);
        changes.insert(sound.begin(), sound.end());
        for (const auto& [key, value] : stored) changes.emplace(key, std::nullopt);
        file.Write(std::move(changes));
        ASSERT_TRUE(file.Flush());
    }

    /// Nothing is so far out of its range that play could not bring it back.
    static void ExpectRoomToGrow() {
        EXPECT_TRUE(Player().IsWolrdUnlocked(kFirstWorld));
        EXPECT_GE(Player().GetCash(), 0);
        for (const int count :
             {Player().GetGem(), Player().GetResearchValue(), Player().ResourceSave.countRewardRank,
              Player().cardManager->GetExtraHour_OfflineTimeCardIAP(), Player().christmasEventManager->totalCustomer}) {
            EXPECT_GE(count, 0);
        }
        // Nor so far that play could never have reached it.
        for (const IRoomController* room : Director().GetOpenRooms()) {
            for (int i = 0; i < room->GetTotalModel(); ++i) EXPECT_LE(room->GetLevelItem(i), room->GetLevelMaxItem(i));
        }
        constexpr float kTwoHours = 7200;
        for (const float seconds :
             {Player().adBoostManager->remainBoostSeconds, Player().adBoostManager->remainBoostSeconds_Reputation,
              Player().adBoostManager->remainBoostX2SpeedSeconds, Player().marketingManager->remainBoostSeconds,
              Player().boxManager->timeBlockFreeChest}) {
            EXPECT_LE(seconds, kTwoHours);
        }
        EXPECT_LE(Player().cardManager->GetExtraHour_OfflineTimeCardIAP(), 24);
    }

    /// `victim` is the one record that may have lost something, or "all".
    void ExpectPlayable(std::string_view victim = "none") {
        Launch();
        ASSERT_EQ(Scenes::ActiveName(), WorldSceneName(world));
        Wait(2);
        OpenEveryPanel();
        ExpectClockRuns();
        ExpectRoomToGrow();
        Player().SaveData();
        for (const Record& record : kRecords) {
            EXPECT_TRUE(victim == "all" || victim.starts_with(record.key) || record.isIntact(world)) << record.key;
        }
        Quit();
    }

    int world = 1;
    Settings::Values sound;
};

// A restaurant whose record is damaged starts afresh, at that launch and after, with just the cash of its first table:
// damage pays nothing beyond the table that it took, and leaves no restaurant that cannot build its first table. That
// table's price is the world's own: 1000 in world 1, 800 in world 2.
TEST_F(DamagedData, ADamagedRestaurantStartsAfreshWithJustTheCashOfItsFirstTable) {
    constexpr float kCash = 300;
    // Junk, and JSON that is no restaurant, which is damage all the same, as is a name where an item's kind is kept.
    for (const auto& [damaged, text] :
         {std::pair{1, "{\"roomManager_a\": junk"},
          {2, "{\"roomManager_a\": junk"},
          {1, "{}"},
          {2, "{\"roomManager_a\": {}}"},
          {1, R"({"roomManager_a": {"lobbyRoomDatas": [{"roomID": 0, "modelPositions": [{"type": "seven"}]}]}})"}}) {
        SCOPED_TRACE(text);
        SCOPED_TRACE(damaged);
        const std::string key = "RoomSave_" + std::to_string(damaged);
        Prepare(damaged);
        Launch();
        Player().ConsumeCash(Player().GetCash() - kCash);
        Player().SaveData();
        Quit();
        {
            Settings::Values stored;
            SettingsFile file(folder.Path(), stored);
            file.Write({{key, std::string(text)}});
            ASSERT_TRUE(file.Flush());
        }
        for (const char* launch : {"found damaged", "afterwards"}) {
            SCOPED_TRACE(launch);
            Launch();
            ASSERT_EQ(Scenes::ActiveName(), WorldSceneName(damaged));
            EXPECT_EQ(Player().GetStarWorld(damaged), 0);
            EXPECT_FALSE(Director().IsUnlockSmallTable(0));
            EXPECT_EQ(Player().GetCash(), static_cast<float>(Director().buildData.GetBuildCashPrice(RoomID::Table1)));
            EXPECT_TRUE(std::ranges::any_of(std::array{"", "2", "3"}, [&](const char* copy) {
                return Settings::GetString(key + ".damaged" + copy) == text;
            })) << "the damaged text is kept";
            Player().SaveData();
            Quit();
        }
    }
}

/// What the player could spend or claim, which no damage may raise, and what a receipt proves, which no damage may
/// take.
struct Holdings {
    int freeChests = 0;
    int energy = 0;
    int creations = 0;
    int claimableQuests = 0;
    int unlockedWorld = 0;
    int gems = 0;
    int reputation = 0;
    std::array<float, 3> cash{};
    // The day's free claims still offered.
    bool isDailyRewardOffered = false;
    bool isFreeGemAdOffered = false;
    int freeReputationClaims = 0;
    bool isFreeBoostOffered = false;
    bool isFreeCampaignOffered = false;
    int rankRewardsOffered = 0;
    // The VIP pack's.
    bool hasVipPack = false;
    bool hasPremiumSuit = false;
    int premiumOutfits = 0;
    int offlineHours = 0;
    float incomeRate = 0;

    static Holdings Of(PlayerData& player) {
        const ResearchManager& research = *player.researchManager;
        Holdings now{
            .freeChests = player.boxManager->freeChestAvaible,
            .energy = player.wareHouseManager->currentEnergy,
            .claimableQuests = static_cast<int>(player.GetQuestManager().claimableID.size()),
            .unlockedWorld = player.GetUnlockedWorld(),
            .gems = player.GetGem(),
            .reputation = player.GetResearchValue(),
            .isDailyRewardOffered = !player.dailyRewardManager->IsCollectedDay(),
            .isFreeGemAdOffered = !player.ResourceSave.IsWatchedFreeGemAds(),
            .freeReputationClaims =
                research.Free_Customer_NonAds + ResearchManager::kPaidClaimsPerDay - research.Free_Customer_Ads_Watched,
            .isFreeBoostOffered = !player.adBoostManager->IsPassTutorial,
            .isFreeCampaignOffered = !player.marketingManager->IsPassTutorial,
            .rankRewardsOffered = std::max(0, player.GetTotalStarEarned() - player.ResourceSave.countRewardRank),
            .hasVipPack = player.IsBoughtIAPPackage(OfferID::Vip1Pack),
            .hasPremiumSuit = player.ResourceSave.activePremiumSuit,
            .offlineHours = player.cardManager->GetExtraHour_OfflineTimeCardIAP(),
            .incomeRate = player.cardManager->GetFinanceRate_CardIAP()};
        for (const WareHouseMaterialType kind : EnumValues<WareHouseMaterialType>()) {
            now.creations += player.wareHouseManager->GetCountCreate(kind);
        }
        for (int world = kFirstWorld; world <= kLastWorld; ++world) now.cash[world - 1] = player.GetCashByWorld(world);
        for (const int outfit : kPremiumOutfits) now.premiumOutfits += player.skinManager->IsContainSkin(outfit);
        return now;
    }

    void ExpectNoMoreThan(const Holdings& had) const {
        EXPECT_LE(freeChests, had.freeChests);
        EXPECT_LE(energy, had.energy);
        EXPECT_LE(creations, had.creations);
        EXPECT_LE(claimableQuests, had.claimableQuests);
        EXPECT_LE(unlockedWorld, had.unlockedWorld);
        EXPECT_LE(gems, had.gems);
        EXPECT_LE(reputation, had.reputation);
        for (int world = 0; world < 3; ++world) EXPECT_LE(cash[world], had.cash[world]) << "world " << world + 1;
        EXPECT_LE(isDailyRewardOffered, had.isDailyRewardOffered);
        EXPECT_LE(isFreeGemAdOffered, had.isFreeGemAdOffered);
        EXPECT_LE(freeReputationClaims, had.freeReputationClaims);
        EXPECT_LE(isFreeBoostOffered, had.isFreeBoostOffered);
        EXPECT_LE(isFreeCampaignOffered, had.isFreeCampaignOffered);
        EXPECT_LE(rankRewardsOffered, had.rankRewardsOffered);
        // What the store's receipt proves comes back, into every record that held a part of the pack.
        EXPECT_TRUE(hasVipPack);
        EXPECT_TRUE(hasPremiumSuit);
        EXPECT_EQ(premiumOutfits, had.premiumOutfits);
        EXPECT_EQ(offlineHours, had.offlineHours);
        EXPECT_EQ(incomeRate, had.incomeRate);
    }

    static constexpr int kPremiumOutfits[] = {8, 9, 10, 11, 12, 13};
};

/// The stored record under `key`, with the first value of each field named `name` written as a text: a name where
/// the game keeps a number.
Settings::Value WithText(const Settings::Values& stored, const std::string& key, const std::string& name) {
    Json json = Json::parse(std::get<std::string>(stored.at(key)));
    bool isDone = false;
    const auto write = [&](auto& self, Json& value) -> void {
        for (auto& [member, inner] : value.items()) {
            if (isDone) return;
            if (member == name && inner.is_number()) {
                inner = "seven";
                isDone = true;
            } else if (inner.is_structured()) {
                self(self, inner);
            }
        }
    };
    write(write, json);
    EXPECT_TRUE(isDone) << key << " holds no " << name;
    return json.dump();
}

// A damaged record, whether junk or JSON of the wrong shape, gives the player nothing that the save did not hold:
// each is read as the least that it could have held, with the day's free claims taken, and set aside; a pack that
// the store's receipt proves stays bought, with all it holds for good, wherever that was kept.
TEST_F(DamagedData, ADamagedRecordGivesNothing) {
    constexpr const char* kVipPayment = "2030-01-06T10:00:00 #1";
    constexpr float kLittleCash = 300;
    Prepare();
    WriteFile("store.json", Json{{"owned", Json::array()},
                                 {"unfinished", Json::array()},
                                 {"transactions", {{"vip_pack1", kVipPayment}}},
                                 {"paymentCount", 1}}
                                .dump());
    Launch();
    // The pack as the store delivers it, and every free claim of the day taken.
    Products::Grant(Products::product_vip1pack, Director());
    kPurchaseLedger.Add(kVipPayment);
    Player().ConsumeCash(Player().GetCash() - kLittleCash);
    Player().ResourceSave.WatchedFreeGemAds();
    Player().researchManager->Free_Customer_NonAds = 0;
    Player().adBoostManager->AddMoreTimeTutorial();
    Player().marketingManager->AddMoreTimeByTutorial();
    for (int rank = 0; rank < Player().GetTotalStarEarned(); ++rank) Player().ResourceSave.ClaimRewardRank();
    // Every quest that the restaurant has reached is claimed.
    QuestManager& quests = Player().GetQuestManager();
    for (const int quest : std::vector(quests.claimableID)) quests.ClaimQuest({.questID = quest});
    Player().SaveData();
    Quit();
    sound.clear();
    { const SettingsFile file(folder.Path(), sound); }
    Launch();
    const Holdings had = Holdings::Of(Player());
    Quit();
    ASSERT_FALSE(had.isDailyRewardOffered || had.isFreeGemAdOffered || had.isFreeBoostOffered);
    ASSERT_EQ(had.premiumOutfits, 6);
    ASSERT_EQ(had.offlineHours, 2);

    const std::pair<const char*, Settings::Value> kDamage[] = {
        {"BoxManager", "junk"},
        {"BoxManager", R"({"timeBlockFreeChest": 7000, "freeChestAvaible": "9", "dayReal": 7})"},
        {"WareHouseManager", "junk"},
        {"WareHouseManager", "{}"},
        {"WareHouseManager", WithText(sound, "WareHouseManager", "wareHouseMaterialType")},
        {"QuestSave", "junk"},
        {"QuestSave", R"({"questManager_a": {"claimedID": "1"}})"},
        {"UnlockedWorld", std::int64_t{1} << 40},
        {"ResourceSave", "junk"},
        {"ResourceSave", R"({"gm": 770, "rpw_a": 300})"},
        {"DailyGift_Collected_Day_1", "junk"},
        {"DailyGift_Collected_Day_1", "{}"},
        {"DailyGift_Collected_Day_1", 1.0},
        {"DailyGift_Collected_Day_1", "1"},
        {"ResearchManager", "junk"},
        {"ResearchManager", WithText(sound, "ResearchManager", "researchName")},
        {"AdBoostManager", "junk"},
        {"MarketingManager", "junk"},
        {"CardManager", "junk"},
        {"SkinManagerSave", "junk"},
        {"RewardRoomManager", WithText(sound, "RewardRoomManager", "roomID")},
    };
    for (const auto& [key, value] : kDamage) {
        SCOPED_TRACE(testing::Message() << key << " = " << std::visit([](const auto& v) { return Json(v); }, value));
        Store({{key, value}});
        Launch();
        Holdings::Of(Player()).ExpectNoMoreThan(had);
        // Any world the save has played is a reading of its own.
        EXPECT_TRUE(key == std::string_view("UnlockedWorld") || HasDamagedCopy(key)) << "the damage is kept aside";
        Quit();
        // A plain setting keeps its least reading, so that the next launch reads it too.
        if (!std::string_view(key).starts_with("DailyGift_")) continue;
        Launch();
        EXPECT_FALSE(Holdings::Of(Player()).isDailyRewardOffered) << "afterwards";
        Quit();
    }
}

/// One thing at a time takes over a hundred launches, which is too slow under the sanitizers. They get the same damage
/// all at once, from the last test.
template <class Parameter>
class DamagedInTurn : public DamagedData, public testing::WithParamInterface<Parameter> {
#ifdef __SANITIZE_ADDRESS__
    void SetUp() override {
        GTEST_SKIP();
    }
#endif
};

struct Victim {
    std::string key;
    int world = 1;
};

std::vector<Victim> EveryRecord() {
    std::vector<Victim> victims;
    for (const DamagedData::Record& record : DamagedData::kRecords) {
        if (record.key != std::string_view("RoomSave_")) victims.push_back({record.key});
    }
    for (const int world : {1, 2, 3, kChristmasWorld}) victims.push_back({"RoomSave_" + std::to_string(world), world});
    return victims;
}

class DamagedRecord : public DamagedInTurn<Victim> {};

TEST_P(DamagedRecord, CostsThatRecordAtMost) {
    const std::string& key = GetParam().key;
    Prepare(GetParam().world);
    for (const Damage damage : {Truncated, Mistyped, UnknownIDs, Largest, Smallest}) {
        SCOPED_TRACE(EnumName(damage));
        const std::string text = DamageText(std::get<std::string>(sound.at(key)), damage);
        if (Settings::Value(text) == sound.at(key)) continue;
        Store({{key, text}});
        ExpectPlayable(key);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedRecord, testing::ValuesIn(EveryRecord()), [](const auto& info) {
    std::string name = info.param.key;
    std::ranges::replace(name, '-', '_');
    return name;
});

/// The parameter is the start of the keys of one family of plain settings.
class DamagedSetting : public DamagedInTurn<std::string> {};

const std::vector<std::string> kSettingFamilies = {
    "SelectedWorld",
    "UnlockedWorld",
    "LanguageID",
    "MusicOn",
    "SoundOn",
    "SessionStart",
    "DailyRewardDay",
    "DayOfYear",
    "DailyGift_",
    "IsPassStory",
    "FinishTutorial_",
    "PassedTutorialSleep",
    "RateGame",
    "LastTimeShowRate",
    "TimeChestPackSale",
    "TimeVipPackSale",
    "FirstTimeShowInterstitial",
    "ad_",
    "IncomePerHour",
};

TEST_P(DamagedSetting, CostsNoRecord) {
    Prepare();
    for (const Damage damage : {Mistyped, Largest, Smallest}) {
        SCOPED_TRACE(EnumName(damage));
        SettingsFile::Changes changes;
        for (const auto& [key, value] : sound) {
            if (key.starts_with(GetParam())) changes[key] = DamageSetting(value, damage);
        }
        ASSERT_FALSE(changes.empty());
        Store(changes);
        ExpectPlayable();
    }
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedSetting, testing::ValuesIn(kSettingFamilies),
                         [](const auto& info) { return info.param; });

TEST_F(DamagedData, TheTablesAboveLeaveOutNothingThatIsStored) {
    Prepare();
    for (const auto& [key, value] : sound) {
        const auto isOf = [&](std::string_view family) { return key.starts_with(family); };
        EXPECT_TRUE(std::ranges::any_of(kSettingFamilies, isOf) || std::ranges::any_of(kRecords, isOf, &Record::key))
            << key;
    }
}

struct StandInFile {
    const char* name;
    /// Null for a file that the veteran's play has filled.
    const char* text = nullptr;
};

constexpr StandInFile kStandInFiles[] = {
    {"remote_config.json", R"({"remote_aoa_time_between_step": 60, "remote_aoa_pause_time_need_to_show_ads": 60,
        "remote_interstital_rate_time": 300, "remote_interstital_rate_time2": 300, "active_banner_ads": true,
        "remote_inter_reward_interspersed": true, "remote_inter_reward_interspersed_time": 10, "room_price_w1": "1,2",
        "time_free_ads": 30, "christmas_wait_time": 30})"},
    {"store.json",
     R"({"owned": ["offline1"], "unfinished": ["gem1"], "transactions": {"gem1": "x"}, "paymentCount": 2})"},
    {"database.json", R"({"GiftCode": {"Welcome1": {"code": "Welcome1", "rewards": [{"type": 0, "amount": 5}]}}})"},
    {"notifications.json"},
    {"analytics.jsonl", R"({"time": "2030-01-07T12:00:00", "event": "session_start_1"})"},
    {"attribution.jsonl", R"({"time": "2030-01-07T12:00:00", "event": "session_start_1"})"},
};

class DamagedFile : public DamagedInTurn<StandInFile> {};

TEST_P(DamagedFile, CostsNoRecord) {
    const auto [name, text] = GetParam();
    Prepare();
    const std::string whole = text ? text : ReadFile(name);
    for (const Damage damage : {Truncated, Mistyped, Largest, Smallest}) {
        SCOPED_TRACE(EnumName(damage));
        Store({});
        WriteFile(name, DamageText(whole, damage));
        ExpectPlayable();
    }
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedFile, testing::ValuesIn(kStandInFiles), [](const auto& info) {
    const std::string name = info.param.name;
    return name.substr(0, name.find('.'));
});

class DamagedThroughout : public DamagedData, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedThroughout, StillPlays) {
    Prepare();
    SettingsFile::Changes changes;
    for (const auto& [key, value] : sound) {
        if (std::ranges::any_of(kRecords, [&](const Record& record) { return key.starts_with(record.key); })) {
            changes[key] = DamageText(std::get<std::string>(value), GetParam());
        } else if (key != "IsPassStory" && !key.starts_with("FinishTutorial_")) {
            // The tutorials stay passed, or they would keep the panels shut.
            changes[key] = DamageSetting(value, GetParam());
        }
    }
    Store(changes);
    for (const auto& [name, text] : kStandInFiles)
        WriteFile(name, DamageText(text ? text : ReadFile(name), GetParam()));
    ExpectPlayable("all");
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedThroughout, testing::Values(Truncated, Mistyped, UnknownIDs, Largest, Smallest),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
}  // namespace velliora
