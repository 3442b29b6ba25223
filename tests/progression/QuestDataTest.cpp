/*
 * Checks the quest lists of the worlds against the rules of the game and against worlds that are
 * really built up. The suite is parameterised by world number, and SetUp enters that world before
 * each test, or skips it when its scene does not exist. Quests picks the list that belongs to the
 * same world, so the list and the running restaurant match. The first test looks at the data
 * alone, while the second furnishes the world and asks QuestManager.
 */
#include <set>

#include "drive/Furnish.h"
#include "engine/core/Find.h"
#include "engine/scene/Template.h"
#include "foundation/text/GameText.h"
#include "progression/quests/QuestData.h"
#include "progression/quests/QuestManager.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"
#include "world/director/GameManager.h"

namespace velliora {
namespace {

class QuestDataTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // Starts outside the worlds, so that templates can be looked up before deciding whether to
        // enter. A skip here returns from SetUp, and the test body is not run.
        Launch(kNoWorld);
        if (!HasTemplate(WorldSceneName(GetParam()))) GTEST_SKIP() << "There is no such world";
        EnterWorld(*driver, GetParam());
    }

    const std::vector<Quest>& Quests() const {
        const DataConfig& config = ProfileManager::Config();
        const auto& data = ByWorld(GetParam(), config.QuestDataConfig_W1, config.QuestDataConfig_W2,
                                   config.QuestDataConfig_W3, config.QuestDataConfig_NE);
        return data->questList;
    }
};

// Goes by the prefix of the enumerator's name, so a new build quest is recognised as long as it is
// named alike.
bool IsBuild(const Quest& quest) {
    return EnumName(quest.type).starts_with("Build_");
}

TEST_P(QuestDataTest, QuestsAreDistinctPaidAndComeAfterTheirRoom) {
    ASSERT_GE(Quests().size(), GetParam() == kChristmasWorld ? 30 : 60);
    std::set<int> ids;
    std::set<std::pair<QuestType, int>> goals;
    for (const Quest& quest : Quests()) {
        SCOPED_TRACE("quest " + std::to_string(quest.questID));
        EXPECT_TRUE(ids.insert(quest.questID).second);
        // One trigger marks a single quest of a type and level, so two quests with the same goal
        // would need that level to be reported twice.
        EXPECT_TRUE(goals.emplace(quest.type, quest.level).second);
        EXPECT_THAT(quest.reward.type, testing::AnyOf(ItemType::Gem, ItemType::Cash));
        EXPECT_GT(quest.reward.amount, 0);
        EXPECT_NE(quest.GetDes(), "");
        const auto opensItLater = [&](const Quest& other) {
            // Lower priority numbers come first. A build quest with a higher number than another
            // quest in its room would offer that quest before the room exists.
            return IsBuild(other) && other.roomTarget == quest.roomTarget && other.priority > quest.priority;
        };
        EXPECT_TRUE(std::ranges::none_of(Quests(), opensItLater));
    }
}

TEST_P(QuestDataTest, BuildingUpTheWorldMeetsEveryQuest) {
    // Reaching everything in the world must satisfy the whole list; a quest named here asks for
    // something the world cannot give.
    Furnish(*driver, GetParam());
    for (const Quest& quest : Quests()) {
        EXPECT_TRUE(Player().GetQuestManager().IsQuestClaimable(quest)) << quest.questID << ": " << quest.GetDes();
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, QuestDataTest, testing::Values(1, 2, 3, kChristmasWorld));

}  // namespace
}  // namespace velliora
