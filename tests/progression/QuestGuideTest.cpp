/*
 * Checks where the Go button of a quest leads: to the item to upgrade, to the room still to be
 * built, or nowhere. Go makes a bare quest with just a type and a target room, lets GoToHelperUI
 * act, and reads the title that is then on screen. Calls follow one another without closing
 * anything, so each must also replace what the one before it opened.
 */
#include "drive/Hand.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Text.h"
#include "foundation/text/GameText.h"
#include "progression/quests/Quest.h"
#include "support/WorldTest.h"
#include "ui/UIManager.h"

namespace velliora {
namespace {

using enum QuestType;

class QuestGuideTest : public WorldTest {
protected:
    /// The title of what the Go button opens: an item, a room to build, or nothing.
    std::string Go(QuestType type, const std::string& roomTarget) {
        Quest quest;
        quest.type = type;
        quest.roomTarget = roomTarget;
        quest.GoToHelperUI();
        // The item label is looked for first, so an item panel left open would hide the title of a
        // build panel.
        for (const char* label : {"txtItemName", "txtBuildName"}) {
            for (const Node* shown : Hand::FindShown(label)) return shown->Get<Text>()->GetText();
        }
        return "";
    }
    static std::string TitleOf(RoomID room) { return ToUpper(Director().buildData.GetData(room)->GetBuildName()); }
};

TEST_F(QuestGuideTest, LeadsToTheItemOrToTheRoomThatIsMissing) {
    Enter();
    EXPECT_EQ(Go(Upgrade_Kitchen_Fridge, "Kitchen"), GameText::ItemNameToString(KitchenModelType::Kitchen_Fridge));
    EXPECT_EQ(Director().selectedRoom, &Room(RoomID::Kitchen));
    // The bar is not built yet, so an upgrade inside it leads to building the bar. In the same way
    // a chair leads to the first table.
    EXPECT_EQ(Go(Upgrade_Bar_Desk, "Bar"), TitleOf(RoomID::Bar));
    EXPECT_EQ(Go(Upgrade_SmallTable_Chair, "Table"), TitleOf(RoomID::Table1));
    EXPECT_EQ(Go(Buy_SmallTables, "Table"), TitleOf(RoomID::Table2));
    EXPECT_EQ(Go(Build_Parking, "Parking"), "");

    Director().BuildRoom(RoomID::VIPRoom, 0);
    // Once the first VIP room stands, the quest to buy more points to the next one.
    EXPECT_EQ(Go(Buy_VIPRooms, "VIPRoom"), TitleOf(RoomID::VIPRoom2));
}

TEST_F(QuestGuideTest, OffersNoRoomThatTheWorldLacks) {
    EnterFurnished(1, 1);
    EXPECT_EQ(Go(Buy_BigTables, "BigTable"), "");
    EXPECT_EQ(Go(Buy_VIPRooms, "VIPRoom"), "");
    // An absent title is not enough, since a panel without these labels might have opened.
    EXPECT_FALSE(UIManager::instance->isHasPopupOnScene);
}

}  // namespace
}  // namespace velliora
