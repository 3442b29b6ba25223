/*
 * Plays the minigame through its own controls and checks the outcome on labels and in the live
 * state of the scene. SetUp launches the scene afresh for each test, which still has to tap
 * startBtn before the clock, the guests and the steering run. Above the fixture's accessors sit
 * two layers of play: StopAt walks the runner along a navigation path with joystick touches, and
 * RunErrand chooses where to stop next. All of them share one SimulationManager, reached through
 * its static Instance, and one touch at a time on the joystick.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "drive/Hand.h"
#include "engine/gfx/Camera.h"
#include "engine/nav/NavMesh.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/text/GetGameText.h"
#include "minigame/DishRunner.h"
#include "minigame/SimulationManager.h"
#include "minigame/dishes/Dish.h"
#include "minigame/tables/TableToClean.h"
#include "support/GameTest.h"
#include "support/SaveTrouble.h"

namespace velliora::minigame {
namespace {

class MinigameTest : public GameTest {
protected:
    void SetUp() override {
        Launch("Minigame");
        Wait(0.5);
    }

    // Looks Instance up at every call instead of keeping a reference, because some tests call
    // Scenes::Reload halfway through and go on asking afterwards.
    static SimulationManager& Director() { return *SimulationManager::Instance; }
    static DishRunner& Runner() { return *Director().dishRunner; }
    static Vec3 RunnerPlace() { return Flat(Runner().node->WorldPosition()); }
    // The index counts from 0 while the node names count from 1, so Table(3) is the one whose
    // label is found under Table4. An index out of range throws through at().
    static TableToClean& Table(int index) { return *Director().mnTablesManager.tables.at(index); }
    static Node& Named(const char* path) { return *Scenes::Root()->Find(path); }
    static std::string TextOf(const char* path) { return Named(path).Get<Text>()->GetText(); }

    template <class Condition>
    bool WaitUntil(double seconds, Condition holds) {
        // The condition is asked before each frame, so one that already holds costs no time. It is
        // asked once more for the result, so it has to bear being called again after it came true.
        for (int i = 0; i < seconds * Driver::kFramesPerSecond && !holds(); ++i) driver->Frame();
        return holds();
    }

    /// Steers by the joystick to the front of a piece of furniture, and lets go.
    void StopAt(const Node& furniture) {
        const Area pad = Named("joystick").Get<Rect>()->ScreenBounds();
        Input::Push(TouchEvent{TouchPhase::Began, pad.Center()});
        driver->Frame();
        // The path ends 1.7 units in front of the furniture, not at its centre, which the runner
        // cannot enter. It is computed once, and a corner not reached within 5 seconds is given up
        // for the next one.
        for (const Vec3 corner : NavMesh::FindPath(RunnerPlace(), furniture.WorldPosition() - kForward * 1.7f)) {
            WaitUntil(5, [&] {
                const Vec3 way = Flat(corner) - RunnerPlace();
                // Arriving within a quarter of a unit counts, which also keeps a zero vector away
                // from normalize. After the game is over every remaining corner returns here at
                // once, so the walk ends without using up its 5 seconds for each.
                if (glm::length(way) < 0.25f || Director().IsGameOver()) return true;
                const Vec2 tilt = glm::normalize(Vec2(way.x, way.z));
                // The tilt has length 1, so half the pad's size puts the finger on the rim, at
                // full speed ahead. On a pad of 200 by 200 a tilt of (0.6, 0.8) touches 60 and 80
                // pixels from the centre.
                Input::Push(TouchEvent{TouchPhase::Held, pad.Center() + tilt * pad.Size() / 2.0f});
                return false;
            });
        }
        // The touch must end even when a corner was given up, or the stick would stay held and the
        // runner would not stop.
        Input::Push(TouchEvent{TouchPhase::Ended, pad.Center()});
        Wait(0.1);
    }

    /// One errand of a player who buys what can be afforded and clears the fullest table, with a moment's thought.
    void RunErrand() {
        const auto& tables = Director().mnTablesManager.tables;
        // Takes the first table in list order that the money covers, not the cheapest one.
        const auto affordable = std::ranges::find_if(tables, [](const TableToClean* table) {
            return !table->unlocked && table->price <= Director().GetProperty();
        });
        // The list must not be empty, as max has no answer for an empty range. Among equally full
        // tables the first one wins, and the size may be 0, which is checked before walking there.
        TableToClean* fullest =
            std::ranges::max(tables, {}, [](const TableToClean* table) { return table->dishesToClean.size(); });
        if (affordable != tables.end()) {
            StopAt(*(*affordable)->node);
            Wait(1.1);
        } else if (std::ssize(Runner().dishesToClean) > Runner().maxDishCanHold - 3) {
            // With a limit of 10 the runner turns to the sink from 8 dishes on, since 8 > 10 - 3,
            // and so before the hands are quite full.
            StopAt(Named("Washer"));
            Wait(0.9);
        } else if (!fullest->dishesToClean.empty()) {
            StopAt(*fullest->node);
            Wait(0.6);
        }
        // Runs even when there was nothing to buy, wash or clear. That keeps time moving in a loop
        // that calls this until the game is over.
        Wait(0.4);
    }
};

TEST_F(MinigameTest, KeysSteerOnlyDuringPlayAndFurnitureBlocks) {
    const Vec3 start = RunnerPlace();
    Run("hold w 1");
    EXPECT_EQ(RunnerPlace(), start);
    EXPECT_EQ(TextOf("timedownTxt"), "2:0");

    Run("tap startBtn");
    // Forward first, until level with the first table, then left into it. The order matters, as
    // the second leg has to meet the table's side for the x checks below to mean anything.
    Run("hold w 0.44");
    Run("hold a 0.7");
    EXPECT_NEAR(RunnerPlace().z, Table(0).node->WorldPosition().z, 0.5);
    EXPECT_LT(RunnerPlace().x, -1);
    EXPECT_GT(RunnerPlace().x, Table(0).node->WorldPosition().x + 1.9f);

    // No key is held here any more. The five dishes have to be gathered from the spot where the
    // table stopped the runner.
    ASSERT_TRUE(WaitUntil(20, [] { return Director().GetDishCleaned() == 5; })) << "the chair's side is within reach";
}

TEST_F(MinigameTest, ClearingATablePaysAndTheSinkEmptiesTheHands) {
    Run("tap startBtn");
    ASSERT_TRUE(WaitUntil(20, [] { return Table(0).dishesToClean.size() == 5; }));
    // Leaves time for further guests to arrive. The count has to stay at 4 while the dishes lie
    // there.
    Wait(8);
    EXPECT_EQ(TextOf("customerTxt"), "4") << "nobody sits down at a dirty table";

    StopAt(*Table(0).node);
    Wait(1.5);
    EXPECT_EQ(Runner().dishesToClean.size(), 5u);
    EXPECT_EQ(TextOf("moneyTxt"), "50");

    StopAt(Named("Washer"));
    Wait(1);
    EXPECT_TRUE(Runner().dishesToClean.empty());
    EXPECT_EQ(Named("washingPos").ChildCount(), 0);
    // The money came with the gathering of the dishes, so washing them must not pay a second time.
    EXPECT_EQ(TextOf("moneyTxt"), "50");
    EXPECT_TRUE(WaitUntil(10, [] { return Table(0).IsHasCustomer(); }));
}

TEST_F(MinigameTest, OnlyTheServedTableTakesFoodAndItsGuestsDoNotWaitForEver) {
    Run("tap startBtn");
    ASSERT_TRUE(WaitUntil(10, [] { return Table(1).IsHasCustomer(); }));
    // Nobody has brought food, so these guests have to give up by themselves, and they leave no
    // dishes because they ate nothing.
    ASSERT_TRUE(WaitUntil(21, [] { return !Table(1).IsHasCustomer(); }));
    EXPECT_TRUE(Table(1).dishesToClean.empty());

    StopAt(Named("Cooker"));
    ASSERT_TRUE(WaitUntil(10, [] { return Runner().readyDishes.size() == 10; }));
    StopAt(*Table(0).node);
    Wait(1);
    // Table(0) hands over its dirty dishes but must not take any of the ten meals.
    EXPECT_EQ(Runner().readyDishes.size(), 10u);
    ASSERT_EQ(Runner().dishesToClean.size(), 5u);
    // Dirty dishes hang from another node than the food while both are carried. The pointer is
    // kept to check at the end that nothing was left hanging there.
    const Node* secondHand = Runner().dishesToClean[0]->node->Parent();
    EXPECT_NE(secondHand, Runner().readyDishes[0]->node->Parent());

    StopAt(*Table(1).node);
    // Five were gathered at Table(0), so the count reaches 10 only when this table has been
    // served, has eaten and has been cleared too.
    ASSERT_TRUE(WaitUntil(15, [] { return Director().GetDishCleaned() == 10; }));
    EXPECT_TRUE(Runner().readyDishes.empty());
    EXPECT_TRUE(Table(1).servedDish.empty());
    EXPECT_EQ(secondHand->ChildCount(), 0);
}

TEST_F(MinigameTest, APurchaseStopsWithTheMoneyAndGoesOnLater) {
    Run("tap startBtn");
    Director().AddProperty(50);
    StopAt(*Table(3).node);
    Wait(1.5);
    // The 50 is spent and stays credited to the table, so 70 more completes a price of 120.
    EXPECT_EQ(TextOf("Table4/priceTxt"), "$70");

    Director().AddProperty(70);
    Wait(1);
    EXPECT_FALSE(Table(3).unlocked) << "the runner has to stop there again";
    // The smallest step is enough: buying resumes when the runner comes to a stop, not when money
    // arrives.
    Run("hold w 0.05");
    Wait(1);
    EXPECT_TRUE(Table(3).unlocked);
    EXPECT_EQ(TextOf("moneyTxt"), "0");
    EXPECT_EQ(Director().mnCustomerManager.customers.size(), 8u);
}

TEST_F(MinigameTest, AnExactBalanceBuysATableWhosePriceDoesNotDivide) {
    Run("tap startBtn");
    for (const auto& [index, price] : {std::pair{2, 100.0f}, {3, 250.0f}, {4, 77.0f}}) {
        Table(index).Setup(price);
        Director().AddProperty(price);
        StopAt(*Table(index).node);
        ASSERT_TRUE(WaitUntil(1.2, [&] { return Table(index).unlocked; })) << price;
        // Compared with exactly 0, so even a fraction left over from paying in instalments fails.
        // The balance equals the price, so an instalment rounded up would leave the last one
        // unpaid.
        EXPECT_EQ(Director().GetProperty(), 0) << price;
    }
}

TEST_F(MinigameTest, TimeRunsOutIsExtendedAndTheGameRestartsWithTheProfileUntouched) {
    // Reads the player's own gems and cash, which the money earned in the minigame must not touch.
    const auto wallet = [] { return std::pair(Player().GetGem(), Player().GetCash()); };
    const auto before = wallet();
    Run("tap bonusAdsBtn");
    Run("tap bonusAdsBtn");
    EXPECT_EQ(TextOf("moneyTxt"), "720");
    Run("tap startBtn");
    Wait(54.5);
    // 120 - 54.5 leaves 65.5 seconds, shown as one minute and five seconds without a leading zero.
    EXPECT_EQ(TextOf("timedownTxt"), "1:5");
    ASSERT_TRUE(WaitUntil(66, [] { return Director().IsGameOver(); }));
    EXPECT_EQ(TextOf("rewardTxt"), "5");

    const int seated = Director().GetServerdCustomer();
    Wait(35);
    // Half a minute after the end no further guest may have been counted.
    EXPECT_EQ(Director().GetServerdCustomer(), seated);

    Run("tap continueAdsBtn");
    // The extension lasts about a minute: play still goes on after 59 seconds, and 2 seconds later
    // the reward can be taken.
    Wait(59);
    EXPECT_FALSE(Director().IsGameOver());
    Wait(2);
    Run("tap getRewardBtn");
    Wait(1);
    EXPECT_TRUE(Named("startBtn").IsShown());
    EXPECT_EQ(TextOf("moneyTxt"), "0");
    EXPECT_EQ(TextOf("timedownTxt"), "2:0");
    EXPECT_EQ(wallet(), before);
}

TEST_F(MinigameTest, CashInFlightEndsWithTheScene) {
    Run("tap startBtn");
    ASSERT_TRUE(WaitUntil(20, [] { return Table(0).dishesToClean.size() == 5; }));
    StopAt(*Table(0).node);
    ASSERT_FALSE(Runner().dishesToClean.empty());
    // Reloads right after the dishes were taken, while their cash is still on its way. The wait
    // that follows gives a late payment time to show up in the new scene.
    Scenes::Reload();
    Wait(2);
    EXPECT_EQ(Director().GetProperty(), 0);
}

TEST_F(MinigameTest, ADecentPlayerReachesTheLastCheckpointWithNoBonus) {
    Run("tap startBtn");
    while (!Director().IsGameOver()) RunErrand();
    // Time left on the clock proves that the last checkpoint ended the game, not the countdown.
    EXPECT_NE(TextOf("timedownTxt"), "0:0");
    EXPECT_EQ(TextOf("rewardTxt"), "50");
    EXPECT_EQ(Hand::FindShown("marker/tick").size(), Director().GetCheckPointData().size());
}

TEST_F(MinigameTest, ZoomStopsAtItsLimitsAndDoesNotSteer) {
    Run("tap startBtn");
    const Vec3 start = RunnerPlace();
    const Camera& camera = *Camera::Main();
    Run("hold down 2");
    EXPECT_EQ(camera.fieldOfView, 110);
    EXPECT_NEAR(camera.node->Euler().x, 72, 0.1);
    Run("hold up 2");
    EXPECT_EQ(camera.fieldOfView, 30);
    EXPECT_NEAR(camera.node->Euler().x, 56, 0.1);
    Run("tap zoomOutBtn");
    // One tap widens the view by a single degree, from the lower limit of 30 to 31.
    EXPECT_EQ(camera.fieldOfView, 31);
    EXPECT_EQ(RunnerPlace(), start);
}

// The minigame has no HUD, yet a save that fails there is told all the same, below its counters and its gauge.
TEST_F(MinigameTest, ASaveThatFailsIsToldHereAndLeavesThePlayInView) {
    // Holds the save file until the test ends, so every attempt to write it in between meets the
    // lock.
    const OtherProgram other(folder.File("save.db"));
    Run("tap startBtn");
    Director().GameOver(false);
    Wait(0.5);
    Run("tap getRewardBtn");
    Settings::WaitForDisk(std::chrono::seconds(3));
    Wait(0.5);
    EXPECT_EQ(SaveNoticeText(), "Progress is not being saved / Another app is holding the save file");
    for (const char* needed :
         {"counters", "progress", "mnStartUI/frame/header/txtTitle", "startBtn", "bonusAdsBtn", "joystick"}) {
        EXPECT_TRUE(IsClearOfSaveNotice(needed)) << needed;
    }
}

// The panels of the restaurant are read in every language elsewhere; these screens live in a scene of their own.
TEST_F(MinigameTest, ItsScreensFitInEveryLanguage) {
    // The reference may be kept across the reloads below, as it belongs to the profile and not to
    // the scene.
    LanguageManager& languages = ProfileManager::Instance()._LanguageManager;
    std::vector<std::string> faults;
    const auto readLabels = [&](const std::string& language) {
        for (const PlacedWidget& widget : Widgets::Collect()) {
            const Text* label = widget.rect->node->Get<Text>();
            if (!label) continue;
            const std::string where = language + " " + label->node->Path();
            if (label->Overflows()) faults.push_back(where + " overflows: " + label->ShownText());
            // Only a label that takes its words from the game's texts must show some. Others may
            // be empty until code fills them.
            if (label->node->Get<GetGameText>() && label->ShownText().empty()) faults.push_back(where + " is blank");
        }
    };
    for (const LanguageInfo& language : languages._LanguageInfoList) {
        // The language is set before the reload, so that the labels are filled in it from the
        // start. Both the opening and the closing screen are then read.
        languages.SaveLanguage(language.languageID);
        Scenes::Reload();
        Wait(0.5);
        readLabels(language.fileName);
        Run("tap startBtn");
        Director().GameOver(false);
        Wait(0.5);
        readLabels(language.fileName);
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

}  // namespace
}  // namespace velliora::minigame
