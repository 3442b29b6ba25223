/*
 * Checks the effects and grid layouts of the interface on small node trees built from JSON. The
 * tests start an effect, let time pass, and read back the transforms and what the callbacks
 * recorded.
 */
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Rect.h"
#include "support/EngineTest.h"
#include "ui/effects/EffectTweener.h"
#include "ui/effects/UIButtonEffect.h"
#include "ui/effects/UIMotion.h"
#include "ui/effects/UIObjectMove.h"

namespace velliora {
namespace {

using Effects = EngineTest;

TEST_F(Effects, TweensShareOneCompletionSlot) {
    Node* widget = Build(R"({"Group": {}})");
    EffectTweener tweener;
    std::string ran;
    tweener.ScaleObj(widget, Vec3(2), 1, [&] { ran += "scale"; });
    tweener.DoFade(widget->Get<Group>(), 0, [&] { ran += "fade"; });
    Pass(0.5f);
    // The fade was started second, so its callback replaced that of the scaling. The scaling ends
    // after 1 s, and the check at 1.5 s shows that its callback was dropped, not just late.
    EXPECT_EQ(ran, "fade");
    Pass(1);
    EXPECT_EQ(ran, "fade");

    tweener.ShakeObj(widget);
    Pass(0.1f);
    // The second shake starts 0.1 s into the first. The widget must still settle at 2, the size it
    // had before both.
    tweener.ShakeObj(widget);
    Pass(1);
    EXPECT_EQ(widget->Scale(), Vec3(2));
}

TEST_F(Effects, AFlightLandsOnItsTargetAndKeepsItsCallback) {
    Node* from = Build(R"({"at": [0, 0, 0]})");
    Node* to = Build(R"({"at": [300, 200, 5]})");
    auto* flyer =
        Build(R"({"UIObjectMove": {"speed": 3, "curveNoise": [[0, 0], [0.5, 0.4], [1, 0]]}})")->Get<UIObjectMove>();
    int landings = 0;
    flyer->PrepareToMove(from, to);
    flyer->StartMove([&] { ++landings; });
    Pass(1);
    EXPECT_EQ(flyer->node->WorldPosition(), to->WorldPosition());

    flyer->PrepareToMove(to, from);
    // No callback is passed this time, so a second landing is counted only if the first one was
    // kept.
    flyer->StartMove();
    Pass(1);
    EXPECT_EQ(landings, 2);
}

TEST_F(Effects, AThrownItemReportsItsArrivalAndGoes) {
    // A Ref, because the item is gone after its arrival and the last check still has to ask about
    // it.
    const Ref<UIMotion> item = Build(R"({"UIMotion": {"b_FirstMove": true, "b_Move": true}})")->Get<UIMotion>();
    Vec3 arrival{0};
    item->SetTargetMove(Build(R"({"at": [0, 500, 0]})"));
    // The callback belongs to the end of the whole path: it sees the final target, not the first
    // stop at 100.
    item->SetFirstTargetMove({100, 0, 0}, [&] { arrival = item->node->WorldPosition(); });
    Pass(1.5f);
    EXPECT_EQ(arrival, Vec3(0, 500, 0));
    EXPECT_FALSE(item);
}

TEST_F(Effects, AnIconRocksTheOtherWayNextTimeAndRecoversFromBeingHidden) {
    auto* icon = Build(R"({"ImageEffect": {}})")->Get<ImageEffect>();
    const auto firstTilt = [&] {
        icon->Active();
        Pass(0.05f);
        return icon->node->Rotation().z;
    };
    const float first = firstTilt();
    Pass(1);
    // A negative product means that the two tilts have opposite signs.
    EXPECT_LT(first * firstTilt(), 0);

    // Hidden 0.05 s into a rock; the scale must be whole again without a frame passing.
    icon->node->SetActive(false);
    icon->node->SetActive(true);
    EXPECT_EQ(icon->node->Scale(), Vec3(1));
    EXPECT_NE(firstTilt(), 0);
}

TEST_F(Effects, GridsFitTheirCellsToTheRoomThatTheyHave) {
    struct Case {
        const char* grid;
        int children;
        Vec2 cell;
    };
    // Three columns with two gaps of 10 leave (620 - 20) / 3 = 200 for the width. The plain grid
    // keeps the cell's 2:1 shape, hence 100. The other makes squares: two rows give (300 - 10) / 2
    // = 145, while a single row could be 300 high but is held to the column's 200.
    for (const Case& each : {Case{"CustomGridLayout", 6, {200, 100}},
                             {"CustomGridLayout_MatchHeigh", 6, {145, 145}},
                             {"CustomGridLayout_MatchHeigh", 2, {200, 200}}}) {
        const Node* canvas = Build(
            R"({"Canvas": {}, "children": [{"Rect": {"size": [620, 300]}, "children": [{")" + std::string(each.grid) +
            R"(": {"columns": 3, "gap": 10, "cell": [100, 50]}, "children": [{"name": "cell", "Rect": {}, "repeat": )" +
            std::to_string(each.children) + "}]}]}]}");
        Frames(1);
        EXPECT_EQ(canvas->Child(0)->Find("cell")->Get<Rect>()->Size(), each.cell) << each.grid;
    }
}

}  // namespace
}  // namespace velliora
