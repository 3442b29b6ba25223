// The device's clock and its locale are the player's to change.
#include <clocale>
#include <filesystem>
#include <locale>

#include "engine/storage/Settings.h"
#include "engine/time/Time.h"
#include "event/ChristmasEventManager.h"
#include "progression/boosts/AdBoostManager.h"
#include "progression/boosts/MarketingManager.h"
#include "progression/chests/BoxManager.h"
#include "progression/negotiation/NegotiationManager.h"
#include "progression/research/ResearchManager.h"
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

// The odd seconds are those that the player spent in the device's settings.
constexpr Jump kJumps[] = {
    {"BackADay", 17 - kDay},
    {"ForwardAYear", 365 * kDay + 17},
    {"SummerTimeStarts", kHour + 17},
    {"SummerTimeEnds", 17 - kHour},
};

class ClockJump : public VeteranTest, public testing::WithParamInterface<Jump> {
protected:
    /// The veteran's research takes two hours, and the event has days to go.
    void ExpectDatesFollowTheClock() {
        const bool isAllOver = GetParam().seconds > kDay;
        EXPECT_EQ(Player().researchManager->GetLevelByName(ResearchName::RoastBeef), isAllOver ? 1 : 0);
        EXPECT_EQ(Player().christmasEventManager->IsHasEvent(), std::abs(GetParam().seconds) < 2 * kHour);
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
