/*
 * Checks language choice, text lookup, reward labels and CSV parsing. The fixture tests work on a
 * loaded profile, where a change to the stored language or to a language's table alters what
 * GameText and the GetGameText labels give. The first-run test builds its own engine for each
 * device language, and the CSV tests need no engine.
 */
#include "engine/ui/Text.h"
#include "foundation/rewards/ItemReward.h"
#include "foundation/text/CSVReader.h"
#include "foundation/text/GameText.h"
#include "support/ProfileTest.h"
#include "world/rooms/ModelTypes.h"
#include "world/rooms/RoomID.h"

namespace velliora {
namespace {

class Texts : public ProfileTest {
protected:
    static LanguageManager& Language() { return ProfileManager::Instance()._LanguageManager; }

    template <class... Enumerations>
    static void ExpectEveryItemNamed() {
        // The lambda runs once per enumeration through the comma fold, and a failure prints the
        // enumerator that has no name.
        const auto check = [](auto values) {
            for (const auto item : values) EXPECT_NE(GameText::ItemNameToString(item), "") << EnumName(item);
        };
        (check(EnumValues<Enumerations>()), ...);
    }
};

TEST(Languages, TheFirstRunFollowsTheDevice) {
    // The device code ja is stored as JP, and ru gives EN although RU can be stored, as the next
    // test shows.
    for (const auto& [device, stored] : {std::pair{"fr", "FR"}, {"ja", "JP"}, {"ru", "EN"}}) {
        Engine engine({.assetsFolder = FindAssetsFolder(), .device = {.language = device}});
        LanguageManager().OnLoadLangugage();
        EXPECT_EQ(Settings::GetString("LanguageID"), stored);
    }
}

TEST_F(Texts, AStoredLanguageHoldsAndAnUnknownOneCountsAsMissing) {
    ReloadWith("LanguageID", "RU");
    EXPECT_EQ(Language()._CurrentLanguageID, LANGUAGE_ID::RU);
    EXPECT_EQ(GameText::GetTextByID(93), "Kitchen");
    ReloadWith("LanguageID", "Elvish");
    EXPECT_EQ(Settings::GetString("LanguageID"), "EN");
}

TEST_F(Texts, LabelsFollowTheLanguageWhenShownAgainWithNoFallback) {
    // The French table holds 93 but not 92, so the label for 92 turns empty in French instead of
    // keeping the English Lobby.
    Config().GameText->frs = {{93, "Pâtisserie"}};
    Node* still = Build(R"({"Text": {}, "GetGameText": {"TextID": 93, "isUpper": true}})");
    Node* live = Build(R"({"Text": {}, "GetGameText": {"TextID": 92, "IsRunUpdate": true}})");
    EXPECT_EQ(live->Get<Text>()->GetText(), "Lobby");

    Language().SaveLanguage(LANGUAGE_ID::FR);
    Frames(1);
    EXPECT_EQ(live->Get<Text>()->GetText(), "");
    // Without IsRunUpdate a label keeps its old text until it is deactivated and activated again.
    EXPECT_EQ(still->Get<Text>()->GetText(), "KITCHEN");
    still->SetActive(false);
    still->SetActive(true);
    EXPECT_EQ(still->Get<Text>()->GetText(), "PÂTISSERIE");
}

TEST_F(Texts, EveryRoomAndItemButParkingHasAName) {
    for (const RoomID room : EnumValues<RoomID>()) {
        // One comparison checks both directions: Parking must have no name, and each other room
        // must have one.
        EXPECT_EQ(GameText::RoomIDToString(room).empty(), room == RoomID::Parking) << EnumName(room);
    }
    EXPECT_EQ(GameText::RoomIDToString(RoomID::BigTable7), "Big Table 7");
    EXPECT_EQ(GameText::RoomIDToString(RoomID::VIPRoom), "VIP Room 1");
    EXPECT_EQ(GameText::RoomIDToString(RoomID::Restroom2), "Restroom 2");

    ExpectEveryItemNamed<LobbyModelType, SmallTableModelType, BigTableModelType, KitchenModelType, CleanModelType,
                         RestroomModelType, BarModelType, CoffeeModelType, PowerModelType, ManagerModelType,
                         VIPRoomModelType, ConveyorModelType>();
    EXPECT_EQ(GameText::ItemNameToString(ConveyorModelType::Sink), "Sink");
    EXPECT_EQ(GameText::ItemNameToString(ParkingModelType::ParkingSlot), "");
}

TEST_F(Texts, RewardsAreLabelledByKind) {
    using enum ItemType;
    const std::tuple<ItemType, const char*, const char*> cases[] = {
        {Cash, "+12", "CASH"},         {OfflineTime, "+12H", "OFFLINE TIME"}, {IncreaseProfit, "+12%", "INCOME BONUS"},
        {RemoveAds, "", "REMOVE ADS"}, {TimeSkip_4H, "+12", "TIME SKIP 4H"},  {Sushi5, "+12", ""},
    };
    for (const auto& [type, amount, kind] : cases) {
        const ItemReward reward{.type = type, .amount = 12};
        EXPECT_EQ(reward.AmountToString(), amount);
        EXPECT_EQ(reward.TypeToString(), kind);
    }
    for (const ItemType type : EnumValues<ItemType>()) EXPECT_NO_THROW(ItemReward{type}.AmountToString());
    // 30 must lie outside the enumerators, since the loop above requires that none of them throws.
    EXPECT_THROW(ItemReward{ItemType(30)}.AmountToString(), std::logic_error);
}

TEST(CSVReader, ReadTypesItsValuesAndSkipsBlankLines) {
    // The field extra has no header and is dropped, the row of bare commas is skipped, and the
    // short last row gets no entry for c. Quotes keep the comma in p,q but do not stop 7 from
    // becoming a number.
    const std::vector<CSVReader::Row> expected = {
        {{"a", 1}, {"b", 2.5f}, {"c", "x"}},
        {{"a", "p,q"}, {"b", 7}},
    };
    EXPECT_EQ(CSVReader::Read("a,b,c\r\n1,2.5,\\x,extra\n\r,,\r\r\"p,q\",\"7\""), expected);
    EXPECT_TRUE(CSVReader::Read("a,b").empty());
}

TEST(CSVReader, Read2ColKeepsQuotedFieldsWhole) {
    // Here values stay strings: 1 is trimmed but not converted, doubled quotes become single ones,
    // and the CRLF inside the quotes becomes a plain newline.
    const std::vector<CSVReader::Row> expected = {{{"id", "1"}, {"text", "Say \"hi\",\nthen go"}}};
    EXPECT_EQ(CSVReader::Read2Col("id,text\r\n 1 ,\"Say \"\"hi\"\",\r\nthen go\"\r\n,\r\n"), expected);
}

}  // namespace
}  // namespace velliora
