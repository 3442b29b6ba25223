/*
 * Drives an Animator through a small controller and checks which clip plays, which events it
 * raises and how it moves nodes. The fixture registers the controller before it builds the box
 * that names it, then runs a frame so that idle is playing when a test begins. The tests set
 * parameters or triggers, let time pass and then read the clip, because a change takes effect in
 * the next step and not in the setter.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Controllers.h"
#include "engine/animation/Figure.h"
#include "engine/model/Model.h"
#include "support/EngineTest.h"

namespace velliora {
namespace {

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        // The order of the clips matters. Idle has no condition, so it catches what the clips
        // above it leave over, and open, which stands behind it, is reached through Play.
        Controllers::Definitions().Add(Data::Parse(R"({"Test": {"clips": [
            {"name": "knock", "on": "Knock", "length": 0.5, "blend": 0, "events": {"begun": 0, "done": 1}},
            {"name": "eat", "on": "Eat", "when": "Sit", "loop": true},
            {"name": "second", "when": "Sit Kind=2"},
            {"name": "slide", "when": "Show !Sit", "blend": 0.5, "tracks": {"lid.x": 10, "lid.ry": 90}},
            {"name": "idle", "loop": true},
            {"name": "open", "length": 0.5}]}})",
                                                   "test"));
        box = Build(R"({"Animator": {"controller": "Test"}, "children": [{"name": "lid", "at": [1, 0, 0]}]})");
        animator = box->Get<Animator>();
        animator->onEvent.Connect(box, [this](std::string_view event) { events.emplace_back(event); });
        Frames(1);
    }

    std::string_view ClipAfter(float seconds) {
        Pass(seconds);
        return animator->CurrentClip();
    }

    Node* box;
    Animator* animator;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, FirstClipWhoseConditionsHoldPlays) {
    animator->SetBool("NoSuchParameter", true);
    animator->SetBool("Show", true);
    EXPECT_EQ(ClipAfter(kFrame), "slide");
    animator->SetBool("Sit", true);
    // Sit breaks slide's "!Sit", and second still lacks Kind=2, so the choice falls through to
    // idle.
    EXPECT_EQ(ClipAfter(kFrame), "idle");
    animator->SetInteger("Kind", 2);
    EXPECT_EQ(ClipAfter(kFrame), "second");
}

TEST_F(AnimatorTest, TriggerPlaysOnceAndRaisesEventsFromSteps) {
    animator->SetTrigger("Knock");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(ClipAfter(0.4f), "knock");
    EXPECT_EQ(events, (std::vector<std::string>{"begun"}));
    EXPECT_EQ(ClipAfter(2), "idle");
    // Event places are fractions of the clip: 0 is its start and 1 its end, here after 0.5
    // seconds.
    EXPECT_EQ(events, (std::vector<std::string>{"begun", "done"}));
}

TEST_F(AnimatorTest, TriggeredLoopLastsUntilItsConditionFails) {
    animator->SetTrigger("Eat");
    animator->SetBool("Sit", true);
    EXPECT_EQ(ClipAfter(5), "eat");
    animator->SetBool("Sit", false);
    EXPECT_EQ(ClipAfter(kFrame), "idle");
    animator->SetBool("Sit", true);
    // The trigger was spent on the first run, so Sit alone does not bring eat back.
    EXPECT_EQ(ClipAfter(kFrame), "idle");
}

TEST_F(AnimatorTest, HidingDropsTriggers) {
    animator->SetTrigger("Knock");
    box->SetActive(false);
    box->SetActive(true);
    EXPECT_EQ(ClipAfter(0.1f), "idle");
}

TEST_F(AnimatorTest, QueuedClipFollowsAndRestartHandsBackToTheParameters) {
    animator->Play("open");
    animator->Queue("slide");
    EXPECT_EQ(ClipAfter(0.4f), "open");
    // Show is not set, so a queued clip plays without regard to its conditions.
    EXPECT_EQ(ClipAfter(3), "slide");
    animator->Restart();
    EXPECT_EQ(ClipAfter(kFrame), "idle");
}

TEST_F(AnimatorTest, BlendsNodesFromTheirRestAndLeavesOtherChannelsAlone) {
    Node* lid = box->Find("lid");
    lid->SetScale(3);
    animator->SetBool("Show", true);
    Pass(0.25f);
    // Halfway through the blend of 0.5 seconds the lid has half of its track's 10 on top of its
    // rest at 1, which makes 6.
    EXPECT_NEAR(lid->Position().x, 6, 0.01f);
    Pass(2);
    EXPECT_NEAR(lid->Position().x, 11, 1e-4f);
    EXPECT_NEAR(lid->Forward().x, 1, 1e-4f);
    animator->SetBool("Show", false);
    Pass(1);
    EXPECT_EQ(lid->Position().x, 1);
    EXPECT_EQ(lid->Scale().x, 3);
}

TEST_F(AnimatorTest, FigureCarriesItsSocketsAndSwapsWhatItWears) {
    Assets::Models().Add(Data::Parse(R"({
        "TestLid": {"joint": "lid", "y": 1, "parts": [{"marker": "knob", "z": 2}]},
        "TestHat": {"joint": "lid", "box": [1, 1, 1]}})",
                                     "test"));
    Node* node = Build(R"({"Figure": {"wear": {"body": "TestLid"}}, "Animator": {"controller": "Test"},
                           "children": [{"name": "knob"}]})");
    Figure& figure = *node->Get<Figure>();
    node->Get<Animator>()->SetBool("Show", true);
    Frames(1);

    figure.Pose(kUp);
    // The joint stands at (10, 1, 0), and the turn of 90 degrees swings the knob's z of 2 round to
    // x, which gives 12.
    EXPECT_LT(glm::distance(node->Find("knob")->Position(), Vec3(12, 1, 0)), 1e-4f);
    figure.Wear("hat", "TestHat");
    EXPECT_EQ(figure.GetModel()->mesh.TriangleCount(), 12);
    figure.Wear("hat", "");
    EXPECT_EQ(figure.GetModel()->mesh.TriangleCount(), 0);
}

TEST_F(AnimatorTest, EveryControllerOfTheGameLoads) {
    const Library& library = Controllers::Definitions();
    for (const std::string& name : library.Names()) {
        if (library.Definition(name).Has("clips")) {
            EXPECT_FALSE(Controllers::Load(name)->clips.empty()) << name;
        }
    }
}

}  // namespace
}  // namespace velliora
