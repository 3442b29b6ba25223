/*
 * Keeps figures on a running game and returns them as lines of JSON. The measure command lets a
 * Bot play at 20 frames to the second and calls Watch after each frame. Watch adds up income,
 * samples guests and waiting once a second through CountSecond, and has WriteMinute close the
 * books after 60 samples. A last minute that is not full is left out.
 */
#include "drive/play/Ledger.h"

#include <algorithm>
#include <utility>

#include "drive/Driver.h"
#include "drive/play/Bot.h"
#include "drive/play/Plan.h"
#include "engine/data/Fields.h"
#include "engine/time/Time.h"
#include "foundation/profile/ProfileManager.h"
#include "progression/quests/QuestManager.h"
#include "world/CustomTimeManager.h"
#include "world/director/GameManager.h"
#include "world/director/Screen.h"
#include "world/managers/TableManager.h"

namespace velliora {
namespace {

/// As on a slow phone, which gets through the hours three times as fast as `play` does.
constexpr int kFramesPerSecond = 20;
constexpr int kSecondsPerMinute = 60;

/// `measure SECONDS [stay]` is `play` with the books kept; with `stay` the player never travels.
std::string MeasureCommand(Driver& driver, const Arguments& arguments) {
    Ledger ledger;
    Bot bot([&] {
        // Date and frame time both move on by the same 0.05 s, however long the frame takes to
        // compute.
        driver.SetClock(DateTime::Now() + TimeSpan::FromSeconds(1.0 / kFramesPerSecond));
        driver.game.engine.Frame(1.0f / kFramesPerSecond);
        ledger.Watch();
    });
    if (arguments.words.size() > 1) {
        if (arguments.Word(1) != "stay") throw CommandError("only \"stay\" may follow the seconds");
        bot.StayInThisWorld();
    }
    bot.Play(arguments.Number(0));
    return ledger.Lines();
}

const bool kRegistered = Driver::Register("measure", MeasureCommand);

}  // namespace

void Ledger::Streak::Count(bool holds) {
    current = holds ? current + 1 : 0;
    longest = std::max(longest, current);
}

void Ledger::Watch() {
    if (!GameManager::instance || !TableManager::instance) return;
    // The game's counter starts again every hour.
    const int counted = GameManager::instance->IncomePerHour;
    // A counter that goes from 900 to 950 adds 50. One that falls from 950 to 30 has started
    // again, so the whole 30 is new.
    const int before = std::exchange(incomeOfHour, counted);
    minute.income += counted < before ? counted : counted - before;

    if (++frames % kFramesPerSecond == 0) CountSecond();
    if (minute.seconds == kSecondsPerMinute) WriteMinute();
}

void Ledger::CountSecond() {
    ++minute.seconds;
    minute.seatedSeconds += TableManager::instance->CountCustomer;
    if (IsStoryRunning()) {
        ++minute.storySeconds;
        // Leaving here freezes the streaks: story time neither lengthens nor breaks a wait.
        return;
    }
    // With nothing on offer this holds as well, so a player who has bought everything counts as
    // waiting.
    const bool isWaiting = std::ranges::none_of(ListPurchases(), &Purchase::IsAffordable);
    wait.Count(isWaiting);
    openWait.Count(isWaiting && GameManager::instance->timeManager->IsAcceptCustomer());
    broke.Count(GameManager::instance->GetCash() < 1);
}

void Ledger::WriteMinute() {
    PlayerData& player = ProfileManager::PlayerData();
    JsonWriter out;
    FieldWriter field(out);
    out.Open('{');
    field("time", static_cast<int>(Time::UnscaledNow()));
    field("world", player.GetSelectedWorld());
    field("income", minute.income);
    field("salary", GameManager::instance->salaryPerHour);
    field("cash", player.GetCash());
    field("stars", player.GetTotalStarEarned());
    field("quests", static_cast<int>(player.GetQuestManager().claimedID.size()));
    field("questsWaiting", player.GetQuestManager().claimableID);
    field("served", player.servedSinceLaunch);
    field("seats", TableManager::instance->GetTotalPosition());
    // Ten guests seated for 30 of the 60 seconds give 300 / 60 = 5 on average.
    field("seated", static_cast<float>(minute.seatedSeconds) / kSecondsPerMinute);
    field("storySeconds", minute.storySeconds);
    // Clears longest but not current, so a wait that stood at 50 s and runs on enters the new
    // minute as 51.
    field("longestWait", std::exchange(wait.longest, 0));
    field("longestOpenWait", std::exchange(openWait.longest, 0));
    field("longestBroke", std::exchange(broke.longest, 0));
    field("forSale", static_cast<int>(ListPurchases().size()));
    out.Close('}');
    lines += (lines.empty() ? "" : "\n") + out.Text();
    minute = {};
}

}  // namespace velliora
