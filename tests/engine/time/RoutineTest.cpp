/*
 * Checks that routines, tweens and repeated calls keep time with the frames and end with what they
 * belong to. The fixture's coroutines report through `count`, which the tests read and set between
 * stretches of time.
 */
#include "engine/scene/Scripting.h"
#include "support/EngineTest.h"

namespace velliora {
namespace {

class RoutineTest : public EngineTest {
protected:
    Routine Count(float everySeconds) {
        while (true) {
            co_await Seconds(everySeconds);
            ++count;
        }
    }
    Routine Slide() {
        co_await Tween(node).MoveX(4, 0.5f);
        co_await Until([this] { return count > 0; });
    }
    Routine SlideThenStop() {
        co_await Slide();
        // The routine stops itself but runs on to its next wait: count becomes 10, and -1 is never
        // reached.
        owner->StopRoutines();
        count = 10;
        co_await NextFrame();
        count = -1;
    }

    Node* node = Build("{}");
    Behaviour* owner = node->Add<Behaviour>();
    int count = 0;
};

TEST_F(RoutineTest, WaitsFollowScaledTimeAndEndWhenHidden) {
    owner->Start(Count(1));
    Time::SetScale(2);
    Pass(1);
    EXPECT_EQ(count, 2);

    node->SetActive(false);
    node->SetActive(true);
    owner->Start(Count(0));
    EXPECT_EQ(count, 2);
    Frames(60);
    // Even a wait of 0 takes a frame, so 60 frames add 60. The routine that hiding ended adds
    // nothing.
    EXPECT_EQ(count, 62);
}

TEST_F(RoutineTest, RoutinesNestAndCanStopThemselves) {
    const Job job = owner->Start(SlideThenStop());
    Pass(1);
    EXPECT_EQ(node->Position().x, 4);
    EXPECT_TRUE(job.IsRunning());
    count = 1;
    Pass(1);
    EXPECT_EQ(count, 10);
    EXPECT_FALSE(job.IsRunning());
}

TEST_F(RoutineTest, TweensAndCallsOutlastHidingButNotTheirTarget) {
    Tween(node).Scale(2, 0.2f).Delay(0.2f).OnComplete([this] { count += 100; });
    Tween(node).MoveY(1, 5).OnComplete([this] { count = -1; });
    owner->Every(0, 0.4f, [this] { ++count; });
    node->SetActive(false);
    Pass(1);
    // The scaling ends after 0.2 + 0.2 seconds and adds 100, and the calls at 0, 0.4 and 0.8 add
    // 3.
    EXPECT_EQ(count, 103);
    node->Destroy();
    Pass(5);
    EXPECT_EQ(count, 103);
}

TEST_F(RoutineTest, PunchesOnTopOfEachOtherLeaveNoTrace) {
    for (int punch = 0; punch < 5; ++punch) {
        // Punches start 4 frames apart and last 24, so all five overlap.
        Tween(node).PunchScale(0.3f, 0.4f);
        Frames(4);
        EXPECT_GT(node->Scale().x, 1.1f);
    }
    Pass(1);
    EXPECT_EQ(node->Scale(), Vec3(1));
}

}  // namespace
}  // namespace velliora
