// The device's clock and its locale are the player's to change.
#include <clocale>
#include <filesystem>
#include <locale>

#include "drive/Hand.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "event/ChristmasEventManager.h"
#include "progression/boosts/AdBoostManager.h"
#include "progression/boosts/MarketingManager.h"
#include "progression/chests/BoxManager.h"
#include "progression/negotiation/NegotiationManager.h"
#include "progression/research/ResearchManager.h"
#include "progression/rewards/DailyRewardsManager.h"
#include "support/VeteranTest.h"
#include "warehouse/WareHouseManager.h"

namespace velliora {
namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

struct Jump {
    const char* name;
    double seconds;
};

void PrintTo(const Jump& jump, std::ostream* out) {
    *out << jump.name;
}

// The odd seconds are those that the player spent in the device's settings.
constexpr Jump kJumps[] = {
    {"BackADay", 17 - kDay},
    {"ForwardAYear", 365 * kDay + 17},
    {"SummerTimeStarts", kHour + 17},
    {"SummerTimeEnds", 17 - kHour},
};

class ClockJump : public VeteranTest, public testing::WithParamInterface<Jump> {
protected:
    /// The veteran's research takes two hours, and the event, which began two hours ago, has days to go. A clock set
    /// back takes neither back to before it began.
    void ExpectDatesFollowTheClock() {
        const bool isAllOver = GetParam().seconds > kDay;
        EXPECT_EQ(Player().researchManager->GetLevelByName(ResearchName::RoastBeef), isAllOver ? 1 : 0);
        EXPECT_EQ(Player().christmasEventManager->IsHasEvent(), !isAllOver);
    }

    void ExpectPlayable() {
        OpenEveryPanel();
        ExpectClockRuns();
        EXPECT_EQ(Time::Scale(), 1) << "nobody bought the speed boost";
        EXPECT_EQ(Player().GetGem(), gems);
        EXPECT_GE(Clock().dayInGame, kGameDay);
        EXPECT_GE(Player().wareHouseManager->currentEnergy, 0);
    }

    void SetUp() override {
        MakeSave();
        Launch();
        gems = Player().GetGem();
    }

    int gems = 0;
};

TEST_P(ClockJump, WhileTheGameIsClosed) {
    const double seconds = GetParam().seconds;
    const float boostBefore = Player().adBoostManager->remainBoostSeconds;
    const float chestLockBefore = Player().boxManager->timeBlockFreeChest;
    const int freeChestsBefore = Player().boxManager->freeChestAvaible;
    const int rewardDayBefore = Settings::GetInt("DailyRewardDay");
    const int energyBefore = Player().wareHouseManager->currentEnergy;
    const int contractBefore = Player().GetNegotiationManager().actives.at(0).time;
    Relaunch(seconds);

    const bool isLater = seconds > 0;
    const int countedSeconds = static_cast<int>(std::clamp(seconds, 0.0, 2 * kHour));
    EXPECT_NEAR(Clock().GetOfflineTime(), countedSeconds, 1) << "the veteran's card allows two hours";
    EXPECT_NEAR(Player().adBoostManager->remainBoostSeconds, isLater ? 0 : boostBefore, 5);
    EXPECT_EQ(Player().marketingManager->IsBoostingAdsActive(), !isLater);
    EXPECT_EQ(Player().GetNegotiationManager().IsDone(1), isLater);
    // A clock set back lengthens no wait, as it shortens none, and brings no new day's free chests.
    EXPECT_LE(Player().boxManager->timeBlockFreeChest, chestLockBefore);
    if (!isLater) {
        EXPECT_NEAR(Player().boxManager->timeBlockFreeChest, chestLockBefore, 5);
        EXPECT_EQ(Player().boxManager->freeChestAvaible, freeChestsBefore);
        EXPECT_EQ(Settings::GetInt("DailyRewardDay"), rewardDayBefore) << "the day's reward was collected";
    }
    if (seconds > kDay) {
        // The same day of the year, a year on: a day is a date.
        EXPECT_EQ(Player().boxManager->freeChestAvaible, BoxManager::kFreeChestsPerDay);
        EXPECT_EQ(Settings::GetInt("DailyRewardDay"), rewardDayBefore + 1) << "the next day's reward";
    }
    EXPECT_GE(Player().wareHouseManager->currentEnergy, energyBefore);
    EXPECT_LE(Player().GetNegotiationManager().actives.at(0).time, contractBefore);
    for (const char* sale : {"TimeVipPackSale", "TimeChestPackSale"}) {
        EXPECT_GE(Settings::GetFloat(sale), 0) << sale << " would count down past a day";
    }
    ExpectDatesFollowTheClock();
    ExpectPlayable();

    const float saleTimer = Settings::GetFloat("TimeVipPackSale");
    EnterWorld(*driver, 1);
    Wait(1);
    EXPECT_NEAR(Settings::GetFloat("TimeVipPackSale"), saleTimer, 5) << "a journey is no second absence";
}

TEST_P(ClockJump, WhileTheGameRuns) {
    const float boostBefore = Player().adBoostManager->remainBoostSeconds;
    const float chestLockBefore = Player().boxManager->timeBlockFreeChest;
    const int freeChestsBefore = Player().boxManager->freeChestAvaible;
    const int rewardDayBefore = Settings::GetInt("DailyRewardDay");
    const int dayBefore = Clock().dayInGame;
    driver->SetClock(DateTime::Now() + TimeSpan::FromSeconds(GetParam().seconds));
    Wait(1);
    if (GetParam().seconds < 0) {
        EXPECT_NEAR(Player().boxManager->timeBlockFreeChest, chestLockBefore - 1, 0.1);
        EXPECT_EQ(Player().boxManager->freeChestAvaible, freeChestsBefore);
        EXPECT_EQ(Settings::GetInt("DailyRewardDay"), rewardDayBefore) << "the day's reward was collected";
    }
    EXPECT_NEAR(Player().adBoostManager->remainBoostSeconds, boostBefore - 1, 0.1);
    EXPECT_EQ(Clock().dayInGame, dayBefore);
    ExpectDatesFollowTheClock();
    ExpectPlayable();

    Relaunch();
    EXPECT_EQ(Clock().GetOfflineTime(), 0) << "the jump was no absence";
}

INSTANTIATE_TEST_SUITE_P(Each, ClockJump, testing::ValuesIn(kJumps), [](const auto& info) { return info.param.name; });

/// A player who moves the device's date back and forth between launches, and takes every allowance that each launch
/// offers. The game has seen the latest moment of any launch, so only the time past it is an absence, and only a date
/// past its date is a new day: no sequence pays a day or an absence twice.
struct Launches {
    const char* name;
    /// When each launch comes, from the moment that the veteran quit.
    std::vector<double> at;
};

const Launches kLaunches[] = {
    {"BackAnHour", {-kHour, 300 - kHour, 600}},
    {"BackADay", {-kDay, 300 - kDay, 600}},
    {"BackAndForward", {60 - kDay, 180, 240 - kDay, 360}},
    {"ForwardBackForward", {kDay, 60, kDay + 180, 120}},
    {"ForwardADay", {kDay + 17, kDay + 300}},
};

void PrintTo(const Launches& launches, std::ostream* out) {
    *out << launches.name;
}

/// A timer that runs while the game is closed, and how it shows the seconds that it has counted.
struct Timer {
    const char* name;
    double (*seconds)();
    /// 1 when it counts up, -1 when it counts down to 0.
    double direction;
};

const Timer kTimers[] = {
    {"boost", [] { return double{ProfileManager::PlayerData().adBoostManager->remainBoostSeconds}; }, -1},
    {"campaign", [] { return double{ProfileManager::PlayerData().marketingManager->remainBoostSeconds}; }, -1},
    // Done at 0 or below.
    {"contract",
     [] { return std::max(ProfileManager::PlayerData().GetNegotiationManager().actives.at(0).time, 0) * 1.0; }, -1},
    {"chest lock", [] { return double{ProfileManager::PlayerData().boxManager->timeBlockFreeChest}; }, -1},
    {"research",
     [] { return double{ProfileManager::PlayerData().researchManager->GetTimeCoolDown(ResearchName::RoastBeef)}; }, -1},
    {"sale", [] { return double{Settings::GetFloat("TimeVipPackSale")}; }, 1},
};

class MovedDate : public VeteranTest, public testing::WithParamInterface<Launches> {
protected:
    static constexpr double kEnergyRefillSeconds = 180;
    /// The restaurant earns nothing for a shorter absence.
    static constexpr double kLeastPaidAbsence = 120;
    static constexpr int kEnergyUsed = 20;

    /// What the player holds of each allowance, and what each timer shows.
    struct Holdings {
        int freeChests = 0, rewardDay = 0, researchClaims = 0, daysPlayed = 0, energy = 0;
        bool isGemAdWatched = false;
        std::vector<double> timers;
    };

    static Holdings Held() {
        Holdings held{
            .freeChests = Player().boxManager->freeChestAvaible,
            .rewardDay = Settings::GetInt("DailyRewardDay"),
            .researchClaims = Player().researchManager->Free_Customer_Ads_Watched,
            .daysPlayed = Clock().DayRealPlayed,
            .energy = Player().wareHouseManager->currentEnergy,
            .isGemAdWatched = Player().ResourceSave.IsWatchedFreeGemAds(),
        };
        for (const Timer& timer : kTimers) held.timers.push_back(timer.seconds());
        return held;
    }

    /// Every allowance of the day that is left, as a player who comes back for them takes it.
    static void TakeAllowances() {
        PlayerData& player = Player();
        if (player.boxManager->freeChestAvaible == BoxManager::kFreeChestsPerDay) player.boxManager->ClaimFreeChest();
        player.dailyRewardManager->CollectNow();
        player.ResourceSave.WatchedFreeGemAds();
        player.researchManager->Free_Customer_Ads_Watched = 1;
    }

    void SetUp() override {
        MakeSave();
        Launch();
        TakeAllowances();
        for (int used = 0; used < kEnergyUsed; ++used) Player().wareHouseManager->UsingEnergy();
        before = Held();
        quitAt = latestSeen = DateTime::Now();
    }

    Holdings before;
    DateTime quitAt;
    DateTime latestSeen;
};

TEST_P(MovedDate, PaysEachDayAndEachAbsenceOnce) {
    for (const double at : GetParam().at) {
        Quit();
        options.now = quitAt + TimeSpan::FromSeconds(at);
        const double away = (*options.now - latestSeen).TotalSeconds();
        const bool isNewDay = latestSeen.Date() < options.now->Date();
        SCOPED_TRACE(testing::Message() << "launched at " << options.now->ToString() << ", the latest moment seen "
                                        << latestSeen.ToString());
        Launch();

        const Holdings now = Held();
        const double counted = std::clamp(away, 0.0, 2 * kHour);
        EXPECT_NEAR(Clock().GetOfflineTime(), counted, 1) << "the veteran's card allows two hours";
        EXPECT_EQ(Director().GetOfflineProfit() > 0, counted >= kLeastPaidAbsence) << "welcome back";
        EXPECT_EQ(now.freeChests, isNewDay ? BoxManager::kFreeChestsPerDay : before.freeChests);
        EXPECT_EQ(now.rewardDay, before.rewardDay + (isNewDay ? 1 : 0)) << "the daily reward";
        EXPECT_EQ(now.isGemAdWatched, !isNewDay) << "the free-gem ad";
        EXPECT_EQ(now.researchClaims, isNewDay ? 0 : before.researchClaims) << "the research's free claims";
        EXPECT_EQ(now.daysPlayed, before.daysPlayed + (isNewDay ? 1 : 0)) << "DayRealPlayed";
        // Counted with the seconds played since the launch, on top of the absence.
        const double run = std::max(away, 0.0) + Time::UnscaledNow();
        const int refilled =
            std::min(before.energy + static_cast<int>(run / kEnergyRefillSeconds), WareHouseManager::countEnergyMax);
        EXPECT_NEAR(now.energy, refilled, 1) << "the warehouse's energy";
        for (std::size_t i = 0; i < std::size(kTimers); ++i) {
            const Timer& timer = kTimers[i];
            const bool isLockOpened = isNewDay && std::string_view(timer.name) == "chest lock";
            const double expected = isLockOpened ? 0 : std::max(before.timers[i] + timer.direction * run, 0.0);
            EXPECT_NEAR(now.timers[i], expected, 8) << timer.name;
        }

        TakeAllowances();
        before = Held();
        // Each second played moves it on, even while the device's clock is behind.
        latestSeen = std::max(latestSeen + TimeSpan::FromSeconds(Time::UnscaledNow()), DateTime::Now());
    }
}

INSTANTIATE_TEST_SUITE_P(Each, MovedDate, testing::ValuesIn(kLaunches),
                         [](const auto& info) { return info.param.name; });

/// A game killed while it loads: as it starts, an hour after the veteran quit, or on its way into a world.
struct Loading {
    const char* scene;
    double secondsAway;
};

void PrintTo(const Loading& loading, std::ostream* out) {
    *out << loading.scene << ", " << loading.secondsAway << " s after the quit";
}

class KilledWhileLoading : public VeteranTest, public testing::WithParamInterface<Loading> {
protected:
    /// Runs the loading scene, and tells how many of its commits stored the clock as it was in memory.
    std::pair<int, int> CommitsWhileLoading() {
        const Object listener;
        int commits = 0;
        int withTheClock = 0;
        // Connected after the profile, so that the records are written by then.
        Settings::BeforeCommit().Connect(&listener, [&] {
            if (Scenes::ActiveName() != GetParam().scene) return;
            ++commits;
            if (Settings::GetString("CustomTimeManager") == ToJson(Clock())) ++withTheClock;
        });
        // Long enough for the records that counted the absence to reach the disk.
        Wait(2);
        Settings::WaitForDisk();
        EXPECT_EQ(Scenes::ActiveName(), GetParam().scene);
        return {commits, withTheClock};
    }

    void SetUp() override {
        MakeSave();
        options.now = *options.now + TimeSpan::FromSeconds(GetParam().secondsAway);
        if (std::string_view(GetParam().scene) == "Boot") return Start();
        Launch();
        // The journey reads the clock a moment after the frame that last stored it.
        driver->SetClock(DateTime::Now() + TimeSpan::FromSeconds(1));
        Director().LoadScene(1);
    }
};

TEST_P(KilledWhileLoading, RestoresOneMomentAndCountsTheAbsenceOnce) {
    const float chestLock = Player().boxManager->timeBlockFreeChest;
    const auto [commits, withTheClock] = CommitsWhileLoading();
    EXPECT_GT(commits, 0);
    EXPECT_EQ(withTheClock, commits) << "a commit left the clock behind the other records";
    const int hoursCaughtUp = Clock().dayInGame * 24 + Clock().hours;
    Kill();

    Launch();
    EXPECT_NEAR(Player().boxManager->timeBlockFreeChest, chestLock, 10) << "the lock counted the absence once";
    EXPECT_NEAR(Clock().dayInGame * 24 + Clock().hours, hoursCaughtUp, 1) << "a game hour a minute, caught up once";
    EXPECT_NEAR(Clock().GetOfflineTime(), GetParam().secondsAway, 10)
        << "the restaurant has not run since, and still earns for it";
}

INSTANTIATE_TEST_SUITE_P(Each, KilledWhileLoading, testing::Values(Loading{"Boot", kHour}, Loading{"LoadScene", 0}),
                         [](const auto& info) { return std::string(info.param.scene); });

/// The same absence, in the background and after a quit: a phone pauses the game far more often than it quits it.
class TimeAway : public VeteranTest {
protected:
    static constexpr double kAway = 600;
    /// What a launch plays before the player has the restaurant again, as `Launch` runs it.
    static constexpr double kLaunchSeconds = 3.5;
    static constexpr int kEnergyUsed = 12;
    /// Half an hour, which none of the others takes.
    static constexpr int kLongestContract = 7;

    /// Every timer's figure, with the warehouse's energy last.
    static std::vector<double> Figures() {
        std::vector<double> figures;
        for (const Timer& timer : kTimers) figures.push_back(timer.seconds());
        figures.push_back(Player().wareHouseManager->currentEnergy);
        return figures;
    }

    void SetUp() override {
        MakeSave();
        Launch();
        // Long enough that none runs out over both absences.
        for (int more = 0; more < 3; ++more) {
            Player().adBoostManager->AddMoreTime();
            Player().marketingManager->AddAdsCampaignTime();
        }
        for (int used = 0; used < kEnergyUsed; ++used) Player().wareHouseManager->UsingEnergy();
        NegotiationManager& contracts = Player().GetNegotiationManager();
        contracts.actives.clear();
        contracts.ActiveNegotiation(*contracts.GetInfoByID(kLongestContract));
        Wait(1);
    }
};

TEST_F(TimeAway, InTheBackgroundCountsForEveryTimerAsAQuitAndALaunch) {
    const std::vector<double> before = Figures();
    driver->Away(kAway);
    Wait(kLaunchSeconds);
    const std::vector<double> resumed = Figures();
    Relaunch(kAway);
    const std::vector<double> launched = Figures();

    for (std::size_t i = 0; i < before.size(); ++i) {
        const bool isEnergy = i == std::size(kTimers);
        const char* name = isEnergy ? "warehouse's energy" : kTimers[i].name;
        // The launch's boot counts as the seconds played after the return do, for the sales too, which run only in a
        // world; a frame or so goes in the rounding of the dates.
        const double tolerance = isEnergy ? 0 : 0.5;
        EXPECT_NE(launched[i], resumed[i]) << name << " runs while the game is closed";
        EXPECT_NEAR(resumed[i] - before[i], launched[i] - resumed[i], tolerance)
            << name << ": " << before[i] << ", " << resumed[i] << " after the background, " << launched[i]
            << " after a quit";
    }
}

/// A game killed a moment after it came back from the background, before the commit that its next second brings:
/// the save holds the return whole, so the next launch, at the moment of the kill, pays and refills nothing again.
TEST_F(TimeAway, AGameKilledJustAfterComingBackPaysTheAbsenceOnce) {
    // Each kill comes before the next commit, which follows the return's within a second.
    for (const double killedAfter : {0.0, 0.25, 0.5, 0.8}) {
        SCOPED_TRACE(testing::Message() << "killed " << killedAfter << " s after coming back");
        // In the day: 600 s away are ten game hours.
        SetClock(8, 0);
        driver->Away(kAway);
        const float paid = Director().GetOfflineProfit();
        ASSERT_GT(paid, 0) << "welcome back";
        Wait(killedAfter);
        const float cash = Player().GetCash();
        const std::vector<double> figures = Figures();
        const std::string scene(Scenes::ActiveName());
        Kill();
        Launch(scene);

        EXPECT_TRUE(Hand::FindShown("PanelBalanceOffline").empty()) << "welcome back again";
        EXPECT_NEAR(Player().GetCash(), cash, paid / 2) << "paid " << paid << " once";
        const std::vector<double> relaunched = Figures();
        for (std::size_t i = 0; i < std::size(kTimers); ++i) {
            EXPECT_NEAR(relaunched[i], figures[i], 1) << kTimers[i].name;
        }
        EXPECT_EQ(relaunched.back(), figures.back()) << "the warehouse's energy";
    }
}

/// Where the seconds of a boot or a journey are played, and how far the device's clock is behind the latest moment
/// that the game has seen.
struct Outside {
    const char* name;
    bool isJourney;
    double secondsBehind;
};

void PrintTo(const Outside& outside, std::ostream* out) {
    *out << outside.name;
}

class TimeAwayOutsideAWorld : public TimeAway, public testing::WithParamInterface<Outside> {
protected:
    /// The seconds played outside a world before the player leaves; the boot's bar takes longer.
    static constexpr double kLoadingSeconds = 3;
    static constexpr double kSecondsToAWorld = 15;
};

TEST_P(TimeAwayOutsideAWorld, CountsEachSecondOnce) {
    const Outside& outside = GetParam();
    const std::vector<double> before = Figures();
    double played = -Time::UnscaledNow();
    const TimeSpan behind = TimeSpan::FromSeconds(outside.secondsBehind);
    if (outside.isJourney) {
        driver->SetClock(DateTime::Now() - behind);
        Director().LoadScene(1);
    } else {
        Quit();
        options.now = *options.now - behind;
        Start();
        played = 0;
    }
    Wait(kLoadingSeconds);
    ASSERT_EQ(Scenes::ActiveName(), outside.isJourney ? "LoadScene" : "Boot");
    // Away long enough for the device's clock to pass the latest moment seen by 600 s.
    driver->Away(kAway + outside.secondsBehind);
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveName() == "Level1"; }, kSecondsToAWorld));
    Wait(1);
    played += Time::UnscaledNow();

    const std::vector<double> after = Figures();
    for (std::size_t i = 0; i < std::size(kTimers); ++i) {
        EXPECT_NEAR(kTimers[i].direction * (after[i] - before[i]), kAway + played, 1.5)
            << kTimers[i].name << " over " << played << " s played and " << kAway << " s away";
    }
}

INSTANTIATE_TEST_SUITE_P(Each, TimeAwayOutsideAWorld,
                         testing::Values(Outside{"Boot", false, 0},
                                         Outside{"BootWithTheDeviceAnHourBehind", false, kHour},
                                         Outside{"Journey", true, 0},
                                         Outside{"JourneyWithTheDeviceAnHourBehind", true, kHour}),
                         [](const auto& info) { return std::string(info.param.name); });

/// The day's clock of a veteran who launches again and again at the same moment of the device's clock, and of one
/// who comes back after nearly ten minutes: it shows a time of day that can be, and never goes back.
class DaysClock : public VeteranTest {
protected:
    static constexpr double kPlayed = 30;

    /// The HUD's time as minutes since the first game day began, after checking that it reads as a time of day.
    static int ShownMinutes() {
        const std::string shown = Hand::FindShown("txtTime").at(0)->Get<Text>()->GetText();
        EXPECT_THAT(shown, testing::MatchesRegex("([01][0-9]|2[0-3]):[0-5][0-9]"));
        const int hours = std::stoi(shown.substr(0, 2));
        const int minutes = std::stoi(shown.substr(3, 2));
        EXPECT_EQ(minutes, Clock().minutes) << "the HUD shows the clock's own minute";
        return (Clock().dayInGame * 24 + hours) * 60 + minutes;
    }
};

TEST_F(DaysClock, LaunchedAgainAtOneMomentGoesOnFromWhereItStopped) {
    MakeSave();
    const DateTime moment = *options.now;
    int shownAtQuit = 0;
    for (int launch = 0; launch < 3; ++launch) {
        options.now = moment;
        Launch();
        EXPECT_GE(ShownMinutes(), shownAtQuit) << "launch " << launch;
        Wait(kPlayed);
        shownAtQuit = ShownMinutes();
        Quit();
    }
}

TEST_F(DaysClock, ComingBackCarriesWholeHours) {
    MakeSave();
    Launch();
    SetClock(12, 30);
    Wait(1);
    const int before = ShownMinutes();
    // A game minute to each real second away: 9 hours and 59 minutes.
    Relaunch(599);
    EXPECT_NEAR(ShownMinutes(), before + 599, 5);
    ExpectClockRuns();
}

TEST_F(DaysClock, ComingBackWhileAWorldLoadsCatchesUpAsALaunch) {
    MakeSave();
    Launch();
    SetClock(12, 30);
    Wait(1);
    const int before = ShownMinutes();
    Director().LoadScene(1);
    driver->Frame();
    ASSERT_EQ(Scenes::ActiveName(), "LoadScene");
    driver->Away(599);
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveName() == "Level1"; }, 10));
    Wait(1);
    // The loading bar and the first second play a few game minutes more.
    EXPECT_NEAR(ShownMinutes(), before + 599, 10);
}

/// Switches the C and C++ locales to one that writes 1.234,5. Few machines have such a one installed, so it is made.
class DecimalComma : public VeteranTest {
protected:
    void UseCommas() {
        locales.Write("source", "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3\nEND LC_NUMERIC\n");
        // It complains of the categories that are left out, and writes the one that is there.
        const std::string command = "localedef -c -i " + locales.File("source") + " " + locales.File("comma") + " 2>&-";
        std::ignore = std::system(command.c_str());
        setenv("LOCPATH", locales.Path().c_str(), 1);
        if (!std::setlocale(LC_NUMERIC, "comma")) return;
        std::locale::global(std::locale(std::locale::classic(), std::make_unique<Commas>().release()));
    }

    ~DecimalComma() override {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
    }

private:
    struct Commas : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    TempFolder locales;
};

TEST_F(DecimalComma, ChangesNothingThatIsReadStoredOrShown) {
    const auto playFromScratch = [this] {
        options.now = DateTime::Parse("2030-01-07T12:00:00");
        MakeSave();
        Launch();
        Player().AddCash(0.25f);
        Wait(10);
        const std::string outcome =
            Run("state") + Run("widgets") + Settings::GetString("ResourceSave") + Settings::GetString("AdBoostManager");
        // Wiped once the game is gone: while it lives, its profile writes every record again with the next commit.
        Kill();
        for (const char* file : {"save.db", "save.db-wal", "save.db-shm"}) std::filesystem::remove(folder.File(file));
        return outcome;
    };
    const std::string withPoints = playFromScratch();
    UseCommas();
    if (*std::localeconv()->decimal_point != ',') GTEST_SKIP() << "localedef could not make a locale";
    EXPECT_EQ(playFromScratch(), withPoints);
}

}  // namespace
}  // namespace velliora
