/*
 * Checks how QuestManager orders quests, marks them claimable, pays them and lights the dot, using
 * a short list of its own instead of the game's data. InitQuest hands over the list, RewindQuests
 * starts from the top, and GetNextQuests then gives unclaimed quests one by one. Three of them
 * stand for an open panel. TriggerQuest reports a level reached, and ClaimQuest pays the reward
 * and takes the quest out of later panels.
 */
#include "engine/data/Fields.h"
#include "progression/quests/QuestManager.h"
#include "support/ProfileTest.h"

namespace velliora {
namespace {

constexpr QuestType kDesk = QuestType::Upgrade_Lobby_Desk;

class QuestTest : public ProfileTest {
protected:
    // The list is declared further down, but members are initialised before the constructor's body
    // runs, so it is filled by now.
    QuestTest() { Quests().InitQuest(list); }

    static QuestManager& Quests() { return Player().GetQuestManager(); }
    static int NextId() {
        const Quest* quest = Quests().GetNextQuests();
        // No quest in the list has the id 0, so it can stand for the end.
        return quest ? quest->questID : 0;
    }
    static std::vector<int> OpenPanel() {
        Quests().RewindQuests();
        // Elements in braces are evaluated from left to right, so the ids come in the order in
        // which the panel would show them.
        return {NextId(), NextId(), NextId()};
    }

    // In order: 5, 1, 2, 3, 4.
    const std::vector<Quest> list = {
        {.questID = 2, .type = kDesk, .priority = 2, .level = 2, .reward = {.type = ItemType::Cash, .amount = 100}},
        {.questID = 1, .type = kDesk, .priority = 2, .level = 2, .reward = {.amount = 5}},
        {.questID = 3, .type = kDesk, .priority = 2, .level = 3},
        {.questID = 4, .type = kDesk, .priority = 3, .level = 4},
        {.questID = 5, .type = QuestType::Build_Table, .priority = 1},
    };
};

TEST_F(QuestTest, ATriggerMarksOneQuestOfExactlyThatLevel) {
    Quests().TriggerQuest(kDesk, 9);
    EXPECT_FALSE(Quests().hasQuestClaimable);
    Quests().TriggerQuest(kDesk, 2);
    EXPECT_EQ(Quests().claimableID, std::vector{1});
    // Reports the same level again: the first report marked quest 1, and this one goes on to quest
    // 2.
    Quests().TriggerQuest(kDesk, 2);
    EXPECT_EQ(Quests().claimableID, (std::vector{1, 2}));
    EXPECT_TRUE(Quests().hasQuestClaimable);
}

TEST_F(QuestTest, OnlyQuestsInViewLightTheDot) {
    // Marks quest 3, which is fourth in order and so outside the first three. Claiming quest 5
    // makes room for it, and the dot lights when it is drawn.
    Quests().TriggerQuest(kDesk, 3);
    EXPECT_FALSE(Quests().hasQuestClaimable);
    EXPECT_EQ(OpenPanel(), (std::vector{5, 1, 2}));
    Quests().ClaimQuest(list[4]);
    EXPECT_FALSE(Quests().hasQuestClaimable);
    EXPECT_EQ(NextId(), 3);
    EXPECT_TRUE(Quests().hasQuestClaimable);
}

TEST_F(QuestTest, AClaimPaysAndStaysClaimed) {
    const float cash = Player().GetCash();
    Quests().TriggerQuest(kDesk, 2);
    Quests().TriggerQuest(kDesk, 2);
    Quests().ClaimQuest(list[0]);
    Quests().ClaimQuest(list[1]);
    Quests().TriggerQuest(kDesk, 2);
    // The third trigger finds both quests of level 2 claimed. Number 1 stands in both lists here,
    // but the dot stays off, and the panel after the restart leaves it out.
    EXPECT_EQ(ToJson(Quests()), R"({"claimedID":[2,1],"claimableID":[1],"hasQuestClaimable":false})");

    Restart();
    // The restart gives a new manager without the list that the constructor handed to the first
    // one.
    Quests().InitQuest(list);
    EXPECT_EQ(Player().GetGem(), 5);
    EXPECT_EQ(Player().GetCash(), cash + 100);
    EXPECT_EQ(OpenPanel(), (std::vector{5, 3, 4}));
    EXPECT_EQ(NextId(), 0);
}

TEST_F(QuestTest, ANewPanelShowsWhatTheLastOneLeftUnclaimed) {
    OpenPanel();
    Quests().ClaimQuest(list[1]);
    EXPECT_EQ(NextId(), 3);
    // Opening again starts from the top: claimed quest 1 is passed over and quest 2, shown but not
    // claimed, comes back.
    EXPECT_EQ(OpenPanel(), (std::vector{5, 2, 3}));
}

TEST_F(QuestTest, ADescriptionFallsBackAndNamesTheLevel) {
    // The quest's own text is used, and {0} is replaced by its level.
    EXPECT_EQ((Quest{.level = 3, .des = "Desk to level {0}"}.GetDes()), "Desk to level 3");
}

}  // namespace
}  // namespace velliora
