/*
 * Checks when a tutorial step becomes due in a running world, and that finishing one is recorded.
 * IsDue() makes a fresh step for each question, so answers depend on the player and the world
 * alone.
 */
#include "engine/storage/Settings.h"
#include "progression/research/ResearchManager.h"
#include "progression/tutorials/TutorialStep.h"
#include "support/WorldTest.h"

namespace velliora {
namespace {

using enum TutorialStepID;

class TutorialStepTest : public WorldTest {
protected:
    static TutorialStep StepOf(TutorialStepID id, int world = 1) {
        TutorialStep step;
        // This ID ends the settings key checked for a finished step, FinishTutorial_BuildPower_99.
        step.ID = 99;
        step.stepID = id;
        step.levelRequire = world;
        return step;
    }
    static bool IsDue(TutorialStepID id, int world = 1) { return StepOf(id, world).IsEnoughConditionShow(); }
};

TEST_F(TutorialStepTest, ABuildIsDueInItsWorldOnceItCanBePaidAndPowered) {
    Enter();
    Player().ConsumeCash(Player().GetCash());
    EXPECT_FALSE(IsDue(BuildPower));

    Player().AddCash(1'000'000);
    EXPECT_TRUE(IsDue(BuildPower));
    EXPECT_FALSE(IsDue(BuildPower, 2));
    // Cash is plentiful here, so it is the power room, not built until the next step, that holds
    // the restroom back.
    EXPECT_FALSE(IsDue(BuildRestroom));

    Director().BuildRoom(RoomID::Power, 0);
    EXPECT_FALSE(IsDue(BuildPower));
    EXPECT_TRUE(IsDue(BuildRestroom));

    StepOf(BuildPower).CheckFinish();
    EXPECT_EQ(Settings::GetInt("FinishTutorial_BuildPower_99"), 1);
}

TEST_F(TutorialStepTest, ResearchIsDueInAnyWorldButNotWhileTheResearcherIsBusy) {
    Enter();
    ResearchManager& research = *Player().researchManager;
    EXPECT_FALSE(IsDue(TutorialStepID::Research));

    research.AddResearchValue(100'000);
    // World 2 is asked for while playing world 1: unlike a build, research ignores the world.
    EXPECT_TRUE(IsDue(TutorialStepID::Research, 2));

    research.Research(*ProfileManager::Config().researchDataConfig->GetResearch(ResearchName::FrenchFries));
    EXPECT_FALSE(IsDue(TutorialStepID::Research));
}

}  // namespace
}  // namespace velliora
