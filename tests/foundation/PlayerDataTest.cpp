/*
 * Checks what the player's profile keeps, when it writes it and what it makes of damaged records.
 * A test changes the profile through Player(), lets it save by time, pause, quit or an explicit
 * call, and loads it again with Reload, Restart or ReloadWith. Since only changed records are
 * written, each change must mark its record, and several tests exist to prove that it does. On
 * loading, numbers are held to their limits and an unreadable record is set aside without paying
 * the player anything.
 */
#include <gmock/gmock.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "agents/staff/StaffConfig.h"
#include "engine/time/Time.h"
#include "foundation/events/EventManager.h"
#include "foundation/profile/NegotiationSave.h"
#include "foundation/profile/RoomSave.h"
#include "foundation/profile/StoredRecord.h"
#include "progression/boosts/AdBoostManager.h"
#include "progression/boosts/MarketingManager.h"
#include "progression/cards/CardManager.h"
#include "progression/chests/BoxManager.h"
#include "progression/outfits/SkinManager.h"
#include "progression/research/ResearchManager.h"
#include "progression/rewards/RewardRoomManager.h"
#include "shop/OfferID.h"
#include "support/ProfileTest.h"

namespace velliora {
namespace {

using testing::HasSubstr;
using Kitchen = BaseRoom<KitchenModelType>;

// Makes a kitchen entry with a single item. The room id and the group tell the profile which entry
// is meant.
std::shared_ptr<Kitchen> KitchenAt(int level, int group = 0) {
    return std::make_shared<Kitchen>(Kitchen{RoomID::Kitchen, group, {{.level = level}}});
}

class Profile : public ProfileTest {
protected:
    static int KitchenLevel(int group = 0) {
        // The kitchen passed in is only a key made of room id and group; its level 0 plays no
        // part. The result is -1 when the profile holds no such entry, which keeps it apart from a
        // stored level 0.
        const auto stored = Player().GetRoomData(*KitchenAt(0, group));
        return stored ? stored->modelPositions.at(0).level : -1;
    }
};

TEST_F(Profile, SavesEveryTenSecondsOfRealTimeAndOnlyWhatChanged) {
    Pass(10.1f);
    EXPECT_EQ(Settings::GetInt("UnlockedWorld"), 1);
    // Nothing has changed the resources yet, so the first save leaves their key out altogether.
    EXPECT_FALSE(Settings::HasKey("ResourceSave"));

    Player().AddGem(5);
    const Object advert;
    // Freezes the game's time as an advert does. The save has to come all the same: 10.1 and 9.5
    // seconds make 19.6, just short of the second save, and another 0.5 passes it.
    Time::FreezeFor(&advert);
    Pass(9.5f);
    EXPECT_FALSE(Settings::HasKey("ResourceSave"));
    Pass(0.5f);
    EXPECT_THAT(Settings::GetString("ResourceSave"),
                testing::StartsWith(R"({"gm":5,"rpw_a":{"ch":1500,"tcf":0,"twr":0,"tcr":0,"trn":0,"tbr":0,"tbrt":0},)"
                                    R"("rpw_2":{"ch":2000,)"));
}

TEST_F(Profile, ASettingWrittenAtOnceTakesEveryChangedRecordIntoItsCommit) {
    // As when gems finish a research: the research is written at once, and its price must go with it.
    Player().AddGem(5);
    Player().SaveRoomData(KitchenAt(3), true);
    // Writes its own setting at once, and that commit must take the changed records along.
    ProfileManager::ChangeMusicState(false);
    // Far less than the ten seconds between saves, so the gems can reach the store only through
    // that commit.
    Pass(1);
    EXPECT_THAT(Settings::GetString("ResourceSave"), testing::StartsWith(R"({"gm":5,)"));
    Reload();
    EXPECT_EQ(Player().GetGem(), 5);
    EXPECT_EQ(KitchenLevel(), 3);
}

TEST_F(Profile, SavesOnPauseAndOnQuit) {
    Player().AddGem(1);
    // One gem is saved by the pause and the other by the quit. The total of 2 shows that each of
    // them wrote, as Reload takes its state from the store.
    engine.SetPaused(true);
    Reload();
    Player().AddGem(1);
    EXPECT_TRUE(engine.Quit());
    Reload();
    EXPECT_EQ(Player().GetGem(), 2);
}

TEST_F(Profile, TheWipeLeavesAFirstRun) {
    // The saved cash differs from a first run's 1500, so the check at the end can tell a wiped
    // profile from one that kept its record.
    Player().ConsumeCash(1000);
    Player().SaveData();
    ProfileManager::Instance().ClearData();
    // Gems added after the wipe, followed by a quit that would normally save, must not bring any
    // record back.
    Player().AddGem(9);
    EXPECT_TRUE(engine.Quit());
    EXPECT_TRUE(Device::IsQuitRequested());
    Reload();
    EXPECT_EQ(Player().GetCash(), 1500);
    EXPECT_EQ(Player().GetGem(), 0);
}

TEST_F(Profile, TravelKeepsWhatWasBuiltJustBefore) {
    Player().SaveRoomData(KitchenAt(3), true);
    // Travels right after the build, with no save between. The kitchen must be found again on the
    // return, while the second world shows no kitchen and has its own cash and its own tutorial
    // flag.
    Player().ChangeSelectedWorld(2);
    EXPECT_EQ(KitchenLevel(), -1);
    EXPECT_EQ(Player().GetCash(), 2000);
    EXPECT_TRUE(Player().GetNegotiationManager().IsPassTutorial);

    Player().ChangeSelectedWorld(1);
    EXPECT_EQ(KitchenLevel(), 3);
    EXPECT_FALSE(Player().GetNegotiationManager().IsPassTutorial);
}

TEST_F(Profile, AStoredWorldThatDoesNotExistIsTheFirst) {
    // Pairs of the stored world and the world that results. 0, 4 and -2 name no world and fall
    // back to 1, while 3 stays, and so does -1, which is the event's world.
    for (const auto& [stored, world] : {std::pair{0, 1}, {4, 1}, {-2, 1}, {3, 3}, {-1, -1}}) {
        Settings::SetInt("SelectedWorld", stored);
        Reload();
        EXPECT_EQ(Player().selectedWorld, world);
        EXPECT_EQ(Player().GetSelectedWorld(), world);
    }
}

TEST_F(Profile, GarbageInOneRecordLosesThatRecordOnly) {
    for (const std::string key :
         {"ResourceSave", "RoomSave_1", "RoomSave_-1", "QuestSave", "NegotiationSave", "CustomTimeManager",
          "BoxManager", "CardManager", "MarketingManager", "AdBoostManager", "ResearchManager", "SkinManagerSave",
          "RewardRoomManager", "WareHouseManager", "SpecialEventManagerSave"}) {
        SCOPED_TRACE(key);
        // Spends everything first, so that a lost resource record which fell back to the first
        // run's 1500 would show up as a gain.
        Player().ConsumeCash(Player().GetCash());
        Player().SaveRoomData(KitchenAt(2), true);
        Player().SaveData();
        // The text is cut off before its closing brace, so it cannot be parsed.
        ReloadWith(key, "{\"gm\": 4");

        // Damage never pays: a lost resource record starts with nothing, not with the first run's cash.
        EXPECT_EQ(Player().GetCash(), 0);
        // Only the room record of the first world holds this kitchen. Damage to any other key has
        // to leave it at level 2.
        EXPECT_EQ(KitchenLevel(), key == "RoomSave_1" ? -1 : 2);
        EXPECT_EQ(Saved(key + ".damaged"), "{\"gm\": 4");
    }
}

TEST_F(Profile, EachDamagedTextOfARecordIsKept) {
    // Damages the same record three times with two different texts. The second text goes to a
    // numbered key beside the first, and the third equals the first and adds nothing.
    for (const char* text : {"{\"gm\": 4", "[", "{\"gm\": 4"}) ReloadWith("QuestSave", text);
    EXPECT_EQ(Saved("QuestSave.damaged"), "{\"gm\": 4");
    EXPECT_EQ(Settings::GetString("QuestSave.damaged2"), "[");
    EXPECT_FALSE(Settings::HasKey("QuestSave.damaged3")) << "the same text is kept once";
}

TEST_F(Profile, ADamagedUnlockedWorldStillOpensTheWorldsThatWerePlayed) {
    // Five ways to lose the number: text in its place, a fraction, a float far beyond an int, a
    // negative number and no key at all.
    const auto damage = [](int kind) {
        switch (kind) {
            case 0: return Settings::SetString("UnlockedWorld", "NaN");
            case 1: return Settings::SetFloat("UnlockedWorld", 2.5f);
            case 2: return Settings::SetFloat("UnlockedWorld", 3e38f);
            case 3: return Settings::SetInt("UnlockedWorld", -5);
            default: return Settings::DeleteKey("UnlockedWorld");
        }
    };
    for (int kind = 0; kind < 5; ++kind) {
        SCOPED_TRACE(kind);
        // Standing in World 2 is the only sign that it was ever open. World 3 has no such sign and
        // must stay locked, so damage does not open everything.
        Settings::SetInt("SelectedWorld", 2);
        damage(kind);
        Reload();
        EXPECT_TRUE(Player().IsWolrdUnlocked(2)) << "the world the player stands in";
        EXPECT_FALSE(Player().IsWolrdUnlocked(3));

        // Moves the player back to the first world, so that the stored restaurant alone can
        // account for World 3 being open.
        Settings::SetInt("SelectedWorld", 1);
        // An empty restaurant, as the game writes one.
        Settings::SetString("RoomSave_3", ToJson(RoomSave{}));
        damage(kind);
        Reload();
        EXPECT_TRUE(Player().IsWolrdUnlocked(3)) << "a world with a restaurant stored";
        // Would otherwise open World 3 in the next round, where it is expected to be locked.
        Settings::DeleteKey("RoomSave_3");
    }
}

TEST_F(Profile, EveryNumberOfARecordIsHeldToWhatPlayCanProduce) {
    struct Case {
        const char* kind;
        const char* key;
        std::string text;
        // A plain function pointer that goes through Player() when called, so it reads the profile
        // loaded from this case's text.
        double (*read)();
        double held;
    };
    // The record stores the research by its number, so the text is built from the enum and keeps
    // up with changes to it.
    const std::string hamburger = std::to_string(static_cast<int>(ResearchName::Hamburger));
    // Each text is valid JSON with a number that play cannot reach, and the last column is the
    // value it is held to. A gem count of -5 becomes 0 and 1e300 tickets become INT_MAX. In the
    // case of the room's group the level 3 is read through group 0, so the absurd group must have
    // been brought back to 0. The chest's case adds two fields, to check both limits in one
    // number.
    const Case cases[] = {
        {"a count", "ResourceSave", R"({"gm": -5, "adTicket": 1e300})", [] { return double(Player().GetGem()); }, 0},
        {"a count", "ResourceSave", R"({"adTicket": 1e300})",
         [] { return double(Player().ResourceSave.GetADTicket()); }, INT_MAX},
        {"cash", "ResourceSave", R"({"rpw_2": {"ch": -1e30}})", [] { return double(Player().GetCashByWorld(2)); }, 0},
        {"an item level", "RoomSave_1",
         R"({"roomManager_a": {"kitchenRoomDatas": [{"roomID": 8, "modelPositions": [{"level": 1e308}]}]}})",
         [] { return double(KitchenLevel()); }, kTopItemLevel},
        {"a room's group", "RoomSave_1",
         R"({"roomManager_a": {"kitchenRoomDatas": [{"roomID": 8, "GroupID": 1e300, "modelPositions": [{"level": 3}]}]}})",
         [] { return double(KitchenLevel()); }, 3},
        {"upgrade progress", "RoomSave_1", R"({"roomManager_a": {"processUpgrade": 1e308}})",
         [] { return double(Player().GetStarWorld(1)); }, kUpgradePoints.highest / 100},
        {"a boost's timer", "AdBoostManager", R"({"remainBoostSeconds_Reputation": 3.4e38})",
         [] { return double(Player().adBoostManager->remainBoostSeconds_Reputation); }, 7200},
        {"the campaign's timer", "MarketingManager",
         R"({"remainBoostSeconds": 1e30, "timeOnlineLast": ")" + DateTime::Now().ToString() + "\"}",
         [] { return double(Player().marketingManager->remainBoostSeconds); }, 7200},
        {"the free chest's lock", "BoxManager", R"({"timeBlockFreeChest": 1e30, "freeChestAvaible": 99})",
         [] { return double(Player().boxManager->timeBlockFreeChest + Player().boxManager->freeChestAvaible); },
         7200 + BoxManager::kFreeChestsPerDay},
        {"a contract's time", "NegotiationSave",
         R"({"negotiationManager_a": {"actives": [{"id": 1, "negotiationID": 0, "time": 1e300}]}})",
         [] { return double(Player().NegotiationSave->negotiationManager_a.actives.at(0).time); }, 300},
        {"a research level", "ResearchManager",
         R"({"researchSave": [{"researchName": )" + hamburger + R"(, "level": 99}]})",
         [] { return double(Player().researchManager->GetLevelByName(ResearchName::Hamburger)); },
         ResearchManager::kMaxLevel},
        {"hours that nothing grants", "CardManager", R"({"bonusOfflineTimeIAP": 1e9})",
         [] { return double(Player().cardManager->bonusOfflineTimeIAP); }, 0},
        {"a world id", "RewardRoomManager", R"({"_RewardRooms": [{"roomID": 0, "type": 0, "world": 99}]})",
         [] { return double(Player()._RewardRoomManager->_RewardRooms.at(0).world); }, kLastWorld},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.kind) + ": " + each.text);
        ReloadWith(each.key, each.text);
        EXPECT_EQ(each.read(), each.held);
        // Takes the stored text away, so that one case does not carry over into the next.
        Settings::DeleteKey(each.key);
    }
}

TEST_F(Profile, AMissingFieldTakesItsFirstRunValueAndAMistypedOneDamagesItsRecord) {
    // Valid but incomplete: the first world's entry has no cash and the second world has no entry.
    // Both take the first run's amounts, 1500 and 2000, beside the values that were given.
    ReloadWith("ResourceSave", R"({"gm": 9, "adTicket": 3, "rpw_a": {"tcf": 2}})");
    EXPECT_EQ(Player().GetGem(), 9);
    EXPECT_EQ(Player().ResourceSave.GetADTicket(), 3);
    EXPECT_EQ(Player().GetCashByWorld(1), 1500);
    EXPECT_EQ(Player().GetCashByWorld(2), 2000);
    ReloadWith("RoomSave_1",
               R"({"roomManager_a": {"kitchenRoomDatas": [{"roomID": 8, "modelPositions": [{"level": 4}]}]}})");
    EXPECT_EQ(KitchenLevel(), 4);

    // One field of the wrong type condemns the whole record. The well-formed 3 tickets are lost as
    // well, and cash is 0 and not 1500, since damage must not pay.
    ReloadWith("ResourceSave", R"({"gm": "many", "adTicket": 3, "rpw_a": {"tcf": 2}, "rpw_2": null})");
    EXPECT_EQ(Player().GetGem(), 0);
    EXPECT_EQ(Player().ResourceSave.GetADTicket(), 0);
    EXPECT_EQ(Player().GetCashByWorld(1), 0);
    EXPECT_TRUE(Settings::HasKey("ResourceSave.damaged"));
    // The same holds for lists: a null among the staff costs the kitchen too, and WasDamaged
    // reports it for that world.
    ReloadWith("RoomSave_1", R"({"roomManager_a": {"staffConfigData": [null], "kitchenRoomDatas":
        [{"roomID": 8, "modelPositions": [{"level": 4}]}]}})");
    EXPECT_EQ(KitchenLevel(), -1);
    EXPECT_TRUE(RoomSave::WasDamaged(1));
}

TEST_F(Profile, TheEventsWorldLastsUntilItIsOverAndIsThenWipedOnTheDiskToo) {
    // 300 points of progress are 3 stars at 100 points each. This and the cash below are the two
    // things that must go when the event is over.
    Settings::SetString("RoomSave_-1", R"({"roomManager_a": {"processUpgrade": 300}})");
    Settings::SetString("ResourceSave", R"({"rpw_Christmas": {"ch": 52605}})");
    // An active event with a readable start keeps its world through the load, so the stars and the
    // cash are first seen intact.
    ReloadWith("SpecialEventManagerSave", R"({"IsActive": true, "strStartDate": "2030-01-06T12:00:00"})");
    EXPECT_EQ(Player().GetStarWorld(kChristmasWorld), 3);
    EXPECT_EQ(Player().GetCashByWorld(kChristmasWorld), 52605);

    // Thirty days are far beyond the five of the event and its one day of grace.
    Restart(TimeSpan::FromDays(30).TotalSeconds());
    EXPECT_EQ(Player().GetStarWorld(kChristmasWorld), 0);
    EXPECT_EQ(Player().GetCashByWorld(kChristmasWorld), 2000);
    // The commit of the event's own record, with no save of the profile.
    Pass(1);
    EXPECT_THAT(Settings::GetString("ResourceSave"), HasSubstr(R"("rpw_Christmas":{"ch":2000,)"));
    EXPECT_THAT(Settings::GetString("RoomSave_-1"), HasSubstr(R"("processUpgrade":0)"));
}

TEST_F(Profile, StarsComeFromUnlockedWorldsOnly) {
    // Gives World 3 plenty of progress but leaves it locked, so that any star of it in the total
    // would show at once.
    Player().RoomSave_W3->SaveProcessUpgrade(5000);
    Player().UnlockWorld(2);
    const int research = Player().researchManager->GetResearchPoint();
    // The total gains its first star at 40 points, its second at 100 and its third at 200; the
    // pairs stand on both sides of each step.
    for (const auto& [progress, stars] : {std::pair{39, 0}, {40, 1}, {99, 1}, {100, 2}, {199, 2}, {200, 3}}) {
        // Research points count towards the same total, so they are taken off first to land
        // exactly on the wanted progress.
        Player().RoomSave_W2->SaveProcessUpgrade(progress - research);
        EXPECT_EQ(Player().GetTotalStarEarned(), stars) << progress;
    }
    // The star count of a single world does not ask whether it is unlocked: 5000 points give 50.
    EXPECT_EQ(Player().GetStarWorld(3), 50);
}

TEST_F(Profile, AmountsStopAtZeroAndAtTheirLimits) {
    Player().ConsumeCash(9999);
    EXPECT_EQ(Player().GetCash(), 0);
    // Twice 3e38 is more than a float can hold and would become infinity, so the sum stops at the
    // largest float. The NaN must add nothing, since it would spoil the balance from then on.
    for (const float amount : {3e38f, 3e38f, std::nanf("")}) Player().AddCash(amount);
    // Together four billion, beyond the largest int; the sum has to stop there and not wrap to a
    // negative count.
    for (const int amount : {2'000'000'000, 2'000'000'000}) Player().AddGem(amount);
    // The limits must also survive being written as text and read again.
    Restart();
    EXPECT_EQ(Player().GetCash(), std::numeric_limits<float>::max());
    EXPECT_EQ(Player().GetGem(), std::numeric_limits<int>::max());

    Player().AddTipChef(2.9f);
    Player().AddTipWaiter(3.9f);
    Player().AddTipCleaner(0.5f);
    Player().AddTipReception(1.5f);
    // Each tip is cut to a whole number before adding: 2, 3, 0 and 1 make 6, where the plain sum
    // would be 8.8.
    EXPECT_EQ(Player().GetTotalTipProfit(), 6);
}

// A price that reached a spending below 0, as from an asset, would otherwise pay the player.
TEST_F(Profile, ASpendingOfLessThanNothingTakesNothing) {
    Player().AddGem(100);
    Player().ConsumeGem(-50);
    Player().ConsumeCash(-500);
    // Reads the amounts back from the store, so a wrong balance that was saved would show as well.
    Restart();
    EXPECT_EQ(Player().GetGem(), 100);
    EXPECT_EQ(Player().GetCash(), 1500);
}

TEST_F(Profile, OnlyOneTimeOffersLeaveAFlag) {
    const Object hud;
    int refreshes = 0;
    EventManager::AddListener("UpdateRemoteConfigs", &hud, [&] { ++refreshes; });
    Player().OnSaveBoughtIAPPackage(OfferID::Gem1);
    // A gem pack can be bought again, so it leaves no flag, and with nothing changed no resource
    // record is written.
    EXPECT_EQ(Saved("ResourceSave"), "");

    Player().OnSaveBoughtIAPPackage(OfferID::NoAds2);
    Player().OnSaveBoughtIAPPackage(OfferID::Vip2Pack);
    // The three purchases together ask for one refresh, not one for each.
    EXPECT_EQ(refreshes, 1);
    Restart();
    // Buying NoAds2 sets the flag that is asked for under NoAds. The two VIP packs keep separate
    // flags, so the second does not count as the first.
    EXPECT_TRUE(Player().IsBoughtIAPPackage(OfferID::NoAds));
    EXPECT_TRUE(Player().IsBoughtIAPPackage(OfferID::Vip2Pack));
    EXPECT_FALSE(Player().IsBoughtIAPPackage(OfferID::Vip1Pack));
}

// Each is a change of its own, which a save must hold even when nothing else in the record changed with it.
TEST_F(Profile, TheRankClaimAndTheDaysFreeGemsAreSavedByThemselves) {
    struct Case {
        const char* change;
        void (*make)();
        bool (*isKept)();
    };
    // The order matters: the last case clears the flag that the case before it has set and saved.
    // Run alone it would find the flag already clear and prove nothing.
    const Case cases[] = {
        {"the rank claim", [] { Player().ResourceSave.ClaimRewardRank(); },
         [] { return Player().ResourceSave.countRewardRank == 1; }},
        {"the day's free gems watched", [] { Player().ResourceSave.WatchedFreeGemAds(); },
         [] { return Player().ResourceSave.IsWatchedFreeGemAds(); }},
        {"a new day's free gems", [] { Player().ResourceSave.ResetFreeGemAds(); },
         [] { return !Player().ResourceSave.IsWatchedFreeGemAds(); }},
    };
    for (const Case& each : cases) {
        each.make();
        // Comes after every single change, so no later change to the same record can carry an
        // unmarked one into the save.
        Restart();
        EXPECT_TRUE(each.isKept()) << each.change;
    }
}

TEST_F(Profile, TheRoomRecordSharesItsEntriesAndOutlivesTheirScene) {
    {
        const auto kitchen = KitchenAt(1);
        const auto chefs = std::make_shared<StaffConfig>();
        Player().SaveRoomData(kitchen, false);
        Player().SaveStaffData(chefs);
        // Changed after both entries were handed over. The record shares the objects and does not
        // copy them, so it must see level 2 and a staff of 4 without another save call, even when
        // the pointers of this block are gone.
        kitchen->modelPositions[0].level = 2;
        chefs->totalStaffCurrent = 4;
    }
    // With false an entry that is already there stays: the kitchen read back below is at level 2
    // and not 4.
    Player().SaveRoomData(KitchenAt(4), false);
    // Another group of the same room is another entry; no layout has one yet, so it stays in memory.
    Player().SaveRoomData(KitchenAt(3, 1), true);
    // With true the entry of the same room and group is replaced. Group 1 goes from 3 to 4, and
    // the list still holds two kitchens, not three.
    Player().SaveRoomData(KitchenAt(4, 1), true);
    EXPECT_EQ(KitchenLevel(1), 4);
    EXPECT_EQ(Player().RoomSave->roomManager_a.kitchenRoomDatas.size(), 2u);
    // Takes the kitchen of group 1 out again before the record is written and read back.
    Player().RoomSave->roomManager_a.kitchenRoomDatas.pop_back();
    EXPECT_THAT(Saved("RoomSave_1"), HasSubstr(R"("kitchenRoomDatas":[{"roomID":8,"GroupID":0,"modelPositions":[)"));
    Reload();
    EXPECT_EQ(KitchenLevel(0), 2);
    EXPECT_EQ(Player().GetStaffConfigData({})->totalStaffCurrent, 4);

    // A kitchen entry under the id of a room that is no kitchen is not stored, so asking for it
    // gives null.
    const auto misfiled = std::make_shared<Kitchen>(Kitchen{RoomID::Parking});
    Player().SaveRoomData(misfiled, true);
    EXPECT_FALSE(Player().GetRoomData(*misfiled));
}

/// The member names of the object at `path` ("/a/0/b") of a stored record, in the order written.
std::vector<std::string> KeysAt(std::string_view key, const std::string& path = "") {
    // The ordered variant keeps the keys as they stand in the text; the plain json type would sort
    // them by name and hide a change of order. An empty path means the whole record, and a path
    // that does not exist throws and fails the test.
    const auto record = nlohmann::ordered_json::parse(Settings::GetString(key));
    std::vector<std::string> keys;
    for (const auto& [name, value] : record.at(nlohmann::ordered_json::json_pointer(path)).items()) {
        keys.push_back(name);
    }
    return keys;
}

TEST_F(Profile, EveryRecordIsWrittenWithItsKeysInTheirOrder) {
    // Records are written only when something in them has changed, so the calls that follow touch
    // them one after another. They also put at least one entry into the lists whose elements are
    // looked at below.
    Player().AddGem(1);
    Player().SaveRoomData(KitchenAt(1), false);
    Player().SaveStaffData(std::make_shared<StaffConfig>());
    Player().IsMarkChangeQuest();
    Player().NegotiationSave->IsMarkChangeData();
    Player().boxManager->ClaimFreeChest();
    Player().cardManager->AddCard(1, 1);
    Player().skinManager->AddSkin(16);
    Player().skinManager->WatchedAdsToGetSkin(26);
    Player().adBoostManager->AddMoreTime();
    Player().marketingManager->AddAdsCampaignTime();
    Player().researchManager->AddResearchValue(1);
    Pass(0.1f);
    Player()._RewardRoomManager->CollectReward(RoomID::Kitchen, RewardRoomType::Stage_1);
    Player().SaveData();

    using Keys = std::vector<std::string>;
    const Keys perWorld = {"ch", "tcf", "twr", "tcr", "trn", "tbr", "tbrt"};
    // Each row gives a record, a path inside it and the keys expected there in order. A path with
    // an index also demands that the entry exists: missionCustomers/19 holds only when all twenty
    // missions are written.
    const std::tuple<const char*, std::string, Keys> records[] = {
        {"ResourceSave",
         "",
         {"gm",
          "rpw_a",
          "rpw_2",
          "rpw_3",
          "rpw_Christmas",
          "adTicket",
          "timeSkipTicket_1H",
          "timeSkipTicket_4H",
          "timeSkipTicket_24H",
          "advancedChest",
          "normalChest",
          "normalSkinbox",
          "advancedSkinBox",
          "expertSkinBox",
          "activePremiumSuit",
          "activeGoldenSuit",
          "activeRemoveAds",
          "isBoughtV1Pack",
          "isBoughtV2Pack",
          "isBoughtV3Pack",
          "countRewardRank",
          "isWatchedFreeGemAds"}},
        {"ResourceSave", "/rpw_a", perWorld},
        {"ResourceSave", "/rpw_Christmas", perWorld},
        {"RoomSave_1", "", {"roomManager_a"}},
        {"RoomSave_1",
         "/roomManager_a",
         {"smallTableRoomDatas", "bigTableRoomDatas", "kitchenRoomDatas", "kolRoomDatas", "lobbyRoomDatas",
          "managerRoomDatas", "cleanRoomDatas", "powerRoomDatas", "restroomDatas", "barRoomDatas", "coffeeRoomDatas",
          "conveyorRoomDatas", "staffConfigData", "processUpgrade"}},
        {"RoomSave_1", "/roomManager_a/kitchenRoomDatas/0", {"roomID", "GroupID", "modelPositions"}},
        {"RoomSave_1",
         "/roomManager_a/kitchenRoomDatas/0/modelPositions/0",
         {"type", "level", "RootObject", "currentModel", "IsInitItem", "PowerRate"}},
        {"RoomSave_1",
         "/roomManager_a/staffConfigData/0",
         {"staffID", "GroupID", "staffPositions", "totalStaffCurrent"}},
        {"QuestSave",
         "",
         {"questManager_a", "questManager_2", "questManager_3", "questManager_Christmas", "claimsLostIn"}},
        {"QuestSave", "/questManager_3", {"claimedID", "claimableID", "hasQuestClaimable"}},
        {"NegotiationSave",
         "",
         {"negotiationManager_a", "negotiationManager_2", "negotiationManager_3", "negotiationManager_Christmas"}},
        {"NegotiationSave", "/negotiationManager_a", {"IsPassTutorial", "actives", "timeOnlineLast"}},
        {"BoxManager", "", {"timeBlockFreeChest", "freeChestAvaible", "dayReal"}},
        {"CardManager", "", {"ownedCards", "ownedChars", "ownerCardIAP_ID", "bonusFinanceIAP", "bonusOfflineTimeIAP"}},
        {"CardManager", "/ownedCards/0", {"ID", "level", "currentAmount"}},
        {"SkinManagerSave", "", {"skinDataSaves", "skinDataSavesVideo"}},
        {"SkinManagerSave", "/skinDataSaves/0", {"id", "indexStaffUsing", "isUsing", "world"}},
        {"SkinManagerSave", "/skinDataSavesVideo/0", {"id", "adsCount"}},
        {"ResearchManager",
         "",
         {"researchSave", "currentResearchs", "researchValue", "rvs", "maxResearchCount", "onResearch",
          "Free_Customer_Ads_Watched", "Free_Customer_NonAds", "IsCheckOldUser", "IBRP1", "IBRP2"}},
        {"ResearchManager", "/researchSave/0", {"researchName", "level"}},
        {"AdBoostManager",
         "",
         {"IsPassTutorial", "remainBoostSeconds", "singerID", "remainBoostX2SpeedSeconds", "timeOnlineLast",
          "remainBoostSeconds_Reputation"}},
        {"MarketingManager", "", {"IsPassTutorial", "IsVIPActive", "remainBoostSeconds", "timeOnlineLast"}},
        {"RewardRoomManager", "/_RewardRooms/0", {"roomID", "type", "world"}},
        {"WareHouseManager",
         "",
         {"wareHouseMaterialSaves", "biscuitCreateSave", "melonCreateSave", "candyCreateSave", "sushiCreateSave",
          "potatoCreateSave", "currentEnergy", "targetTimeAddEnergy", "timeRemaining", "wareHouseChest",
          "moreThanEnergyMax"}},
        {"WareHouseManager", "/potatoCreateSave", {"strTimeTarget", "countCreate"}},
        {"SpecialEventManagerSave",
         "",
         {"IsActive", "missionStars", "missionCustomers", "dayShowNotify", "totalCustomer", "gemEarned", "cashEarned",
          "eventPassKeyUnlock", "strStartDate", "maxCutomerOffline", "maxHoursOffline", "Free_Customer_Ads_Watched"}},
        {"SpecialEventManagerSave", "/missionCustomers/19", {"missionID", "currentProcess", "isClaimed"}},
    };
    for (const auto& [key, path, keys] : records) EXPECT_EQ(KeysAt(key, path), keys) << key << path;

    // Read back, the records give the same texts again.
    std::vector<std::string> texts;
    // Keeps one text for each row, even where a record has several rows, so that an index fits
    // both lists.
    for (const auto& [key, path, keys] : records) texts.push_back(Settings::GetString(key));
    Reload();
    // Marks these records as changed after the load. Left unmarked they would not be written
    // again, and the comparison would only see the old text.
    Player().ResourceSave.IsMarkChangeData();
    // The loaded kitchen is already there and false keeps it, so this asks for a write without
    // changing the content.
    Player().SaveRoomData(KitchenAt(1), false);
    Player().IsMarkChangeQuest();
    Player().SaveData();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const char* key = std::get<0>(records[i]);
        if (std::string_view(key) == "NegotiationSave") continue;
        EXPECT_EQ(Settings::GetString(key), texts[i]) << key;
    }
}

}  // namespace
}  // namespace velliora
