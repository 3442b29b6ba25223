/*
 * Plays the game in turns, one pressing matter at a time. Act puts a tutorial first, then the
 * closing of open panels, and then hands over to DoChore, which walks a table in order of
 * priority. All of it goes through one Controls object, whose waits and taps run frames, so game
 * state read before such a call may have changed after it.
 */
#include "drive/play/Bot.h"

#include <limits>

#include "drive/Driver.h"
#include "drive/play/Chores.h"
#include "drive/play/Shopping.h"
#include "engine/time/Time.h"
#include "engine/ui/Rect.h"
#include "progression/tutorials/Tutorials.h"
#include "progression/tutorials/UIFocusBlocker.h"
#include "world/director/GameManager.h"

namespace velliora {
namespace {

// Seconds.
constexpr float kIdle = 0.5f;
constexpr float kReaction = 0.4f;
constexpr double kLeftAlone = 3;

struct Chore {
    std::string_view name;
    bool (*tryIt)(Controls&);
    double restSeconds;  ///< Between two goes, which also keeps one that fails from crowding out the others.
};

constexpr Chore kChores[] = {
    {"night", HurryNight, 5},           {"wake", WakeSleeper, 5},        {"quests", ClaimQuests, 10},
    {"daily", CollectDailyReward, 600}, {"research", StartResearch, 20}, {"travel", Travel, 60},
    {"tips", CollectTips, 120},         {"chest", OpenChest, 120},       {"cards", UpgradeCard, 30},
    {"shopping", GoShopping, 0},
};

std::string PlayCommand(Driver& driver, const Arguments& arguments) {
    Bot(driver).Play(arguments.Number(0));
    return {};
}

const bool kRegistered = Driver::Register("play", PlayCommand);

}  // namespace

Bot::Bot(Driver& driver, std::function<void()> afterFrame)
    : controls([&driver, afterFrame = std::move(afterFrame)] {
          driver.Frame();
          if (afterFrame) afterFrame();
      }) {}

void Bot::Play(double seconds) {
    const double end = Time::UnscaledNow() + seconds;
    while (Time::UnscaledNow() < end) Act();
}

void Bot::Act() {
    if (!GameManager::instance || !Tutorials::instance) return controls.Wait(kIdle);
    if (Tutorials::instance->IsActiveOnScene() || Tutorials::instance->IsBlockInput) return FollowTutorial();
    if (Controls::IsPanelOpen()) {
        controls.ClosePanels();
        // The moment in which a tutorial step can begin.
        return controls.Wait(kReaction);
    }
    if (!DoChore()) controls.Wait(kIdle);
}

void Bot::StayInThisWorld() {
    // This time is never reached, so DoChore skips the chore for good. The key has to match the
    // name in kChores.
    nextTurn["travel"] = std::numeric_limits<double>::infinity();
}

void Bot::FollowTutorial() {
    controls.Wait(kReaction);
    // Fetched after the wait, because the frames run there may have taken the instance away.
    const Ref<Tutorials> tutorials = Tutorials::instance;
    if (!tutorials) return;
    // Restarts the countdown: with lastLed at 10, panels are left alone until just after 13.
    if (tutorials->IsBlockInput || tutorials->blocker->IsShown()) lastLed = Time::UnscaledNow();
    if (tutorials->IsBlockInput) return;
    if (tutorials->blocker->IsShown()) return controls.Tap(tutorials->blocker->CMask->ScreenBounds().Center());
    // Some lessons end in a panel that the player closes unprompted.
    if (Time::UnscaledNow() - lastLed > kLeftAlone) controls.ClosePanels();
}

bool Bot::DoChore() {
    for (const Chore& chore : kChores) {
        if (Time::UnscaledNow() < nextTurn[chore.name]) continue;
        // A chore can return false after running frames, and the clock then differs from this
        // value. That ends the turn too, without a rest, since a tutorial or panel may have come
        // up and Act must look again from the top.
        const double before = Time::UnscaledNow();
        const bool wasDone = chore.tryIt(controls);
        if (wasDone) nextTurn[chore.name] = Time::UnscaledNow() + chore.restSeconds;
        if (wasDone || Time::UnscaledNow() != before) return true;
    }
    return false;
}

}  // namespace velliora
