/*
 * Captures the coming world while the loading scene is up, then checks that each still prop of
 * Level1 was in that capture with the same model and exactly the same matrix. Moving props are
 * skipped, and the minimum count keeps a nearly empty scene from passing.
 */
#include "engine/rehearsal/Rehearsal.h"

#include "engine/gfx/Frame.h"
#include "support/WorldTest.h"

namespace velliora {
namespace {

using RehearsalTest = WorldTest;

TEST_F(RehearsalTest, TheLoadingBarForeseesTheWorldAsItOpens) {
    EnterFurnished();
    Scenes::Load("LoadScene");
    Wait(1);
    ASSERT_TRUE(Rehearsal::Dressed());
    const Frame foreseen = CaptureAhead(*Rehearsal::Dressed(), Rehearsal::Get().palette).get();

    Wait(2.5);
    ASSERT_EQ(Scenes::ActiveName(), "Level1");
    int still = 0, unforeseen = 0;
    for (const Prop& prop : CaptureScene().props) {
        if (prop.moving) continue;
        ++still;
        unforeseen += std::ranges::none_of(foreseen.props, [&](const Prop& other) {
            return other.model == prop.model && other.matrix == prop.matrix;
        });
    }
    EXPECT_GT(still, 300);
    EXPECT_EQ(unforeseen, 0);
}

}  // namespace
}  // namespace velliora
