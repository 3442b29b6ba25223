/*
 * Kills the game just after a grant has been earned or claimed, starts it again, claims whatever
 * it still offers and compares the player's holdings with what they should be. Each row of the
 * table supplies three functions: `arrange` brings the grant about and works out the expected
 * holdings, `settle` claims after the restart, and `held` reads the holdings. They are plain
 * function pointers, so the methods behind them are static and reach the fixture through a
 * reference. Each row runs twice: killed at once, and killed after the game has had time to save.
 */
#include "event/ChristmasEventManager.h"
#include "progression/cards/CardManager.h"
#include "progression/chests/BoxDataConfig.h"
#include "progression/chests/BoxManager.h"
#include "progression/negotiation/NegotiationManager.h"
#include "progression/rewards/DailyRewardsData.h"
#include "progression/rewards/DailyRewardsManager.h"
#include "progression_ui/chests/PanelConfirmOpenChest.h"
#include "support/PanelTest.h"
#include "ui/AdPayment.h"

namespace velliora {
namespace {

using testing::AnyOf;
using testing::DoubleNear;
using testing::Pointwise;

/// What the player holds of the kinds that one grant pays.
using Holdings = std::vector<double>;

/// What the player should hold once the restarted game has paid out whatever it still offers: `kept` if the save knew
/// of everything done before the kill, `undone` if the kill took the game back to before the grant.
struct Outcomes {
    // Both have the length and order of what the row's `held` returns, since they are compared
    // number by number.
    Holdings kept, undone;
};

enum class Moment { AtOnce, AfterASave };

void PrintTo(Moment moment, std::ostream* out) {
    *out << (moment == Moment::AtOnce ? "killed at once" : "killed after a save");
}

class KilledGrants;

struct Grant {
    const char* name;
    Holdings (*held)();
    /// Brings the game to where the grant waits on a panel.
    Outcomes (*arrange)(KilledGrants&);
    /// Claims, plainly, whatever the restarted game offers again.
    void (*settle)(KilledGrants&);

    // Without this, googletest would print the struct as raw bytes in its messages.
    friend void PrintTo(const Grant& grant, std::ostream* out) { *out << grant.name; }
};

/// A furnished restaurant at night, when nobody comes in and no salary is due, so that only the grants change what the
/// player holds.
class KilledGrants : public PanelTest, public testing::WithParamInterface<std::tuple<Grant, Moment>> {
public:
    static constexpr int kNightHour = 1;
    /// Halfway between two of every room's turns, so that the few seconds played before a kill, which the next launch
    /// counts as time away, earn nothing more.
    static constexpr int kSecondsAway = 660;
    // The test waits one second longer than this, so a regular save is sure to fall between the
    // grant and the kill.
    static constexpr double kSecondsBetweenSaves = 10;

    void SetUp() override {
        // No interstitial gets between a tap and its panel.
        WriteFile("remote_config.json",
                  R"({"remote_interstital_rate_time": 100000, "remote_interstital_rate_time2": 100000})");
        EnterFurnished(1, 1);
        Director().SaveRateGame();
        // No time away: this only sets the clock to the night hour before the grant is arranged.
        ComeBack(0);
    }

    /// Quits, and comes back after `seconds`, each a game minute, to find the restaurant at `kNightHour`.
    void ComeBack(int seconds) {
        // Turns the clock back by the hours that will pass. For 660 seconds that is 11 hours: (1 +
        // 24 - 11) % 24 = 14, and 11 hours after 14:00 it is 1:00. The added 24 keeps the sum from
        // going negative, and seconds beyond a full 60 are dropped.
        SetClock((kNightHour + 24 - seconds / 60 % 24) % 24, 0);
        Return(seconds);
    }
    /// Stores what was earned before the grant, as the ten-second save would.
    void SaveNow() {
        // From here on the kill can undo the grant but not the preparations for it.
        Player().SaveData();
        Wait(0.1);
    }
    void WaitForAnAd() {
        // A failed ASSERT leaves only this method, so the arranging goes on; the test body checks
        // for it afterwards.
        ASSERT_TRUE(WaitUntil([] { return AdPayment::IsAdLoaded(); }, 30));
    }

    static Holdings CashAndReputation() { return {Player().GetCash(), double(Player().GetResearchValue())}; }

    static Outcomes Absence(KilledGrants& game) {
        // Read before the absence, so that the pay can be added to it whether or not it has been
        // credited yet.
        const Holdings before = CashAndReputation();
        game.ComeBack(kSecondsAway);
        EXPECT_TRUE(IsShown("PanelBalanceOffline"));
        const Holdings paid{before[0] + Director().GetOfflineProfit(),
                            before[1] + Director().GetTotalReputationOffline()};
        // The same on both sides: nothing has been collected yet, so the pay must be offered again
        // after either kind of kill.
        return {paid, paid};
    }
    static Outcomes AbsenceDoubledByAnAd(KilledGrants& game) {
        Outcomes outcomes = Absence(game);
        game.WaitForAnAd();
        game.Tap("btnX2");
        // Only cash is doubled, not reputation. With 1000 cash before and 300 earned while away,
        // `kept` is 1600 and `undone` stays at 1300, the plain claim after the restart.
        outcomes.kept[0] += Director().GetOfflineProfit();
        return outcomes;
    }
    static void ClaimAbsence(KilledGrants& game) {
        // If the save knew of the claim, no panel comes up and there is nothing left to collect.
        if (!IsShown("PanelBalanceOffline")) return;
        game.Wait(2);
        game.Tap("bntContinueGame");
    }

    static Holdings Cash() { return {Player().GetCash()}; }
    static double StoreTips(KilledGrants& game) {
        Player().AddTipChef(30.9f);
        Player().AddTipWaiter(12.9f);
        // Stored before the panel opens, so a kill cannot lose the tips themselves.
        game.SaveNow();
        Ui().ShowPanelTipProfit();
        game.Wait(kSettleSeconds);
        // Read back from the game instead of added up here, so the expected sum holds however the
        // fractions of 30.9 and 12.9 are treated.
        return Player().GetTotalTipProfit();
    }
    static Outcomes TipsOnTheirPanel(KilledGrants& game) {
        const double cash = Player().GetCash();
        const Holdings claimed{cash + StoreTips(game)};
        return {claimed, claimed};
    }
    static Outcomes TipsDoubledByAnAd(KilledGrants& game) {
        const double cash = Player().GetCash();
        game.WaitForAnAd();
        const double tips = StoreTips(game);
        game.Tap("btnClaimX2");
        // With 500 cash and 43 in tips, a kept claim gives 586. If the claim is undone, the stored
        // tips are claimed plainly and give 543.
        return {{cash + 2 * tips}, {cash + tips}};
    }
    static void ClaimTips(KilledGrants& game) {
        // No tips left means that the claim made before the kill was kept.
        if (Player().GetTotalTipProfit() == 0) return;
        Ui().ShowPanelTipProfit();
        game.Wait(kSettleSeconds);
        game.Tap("btnClaim");
    }

    static Holdings Gems() { return {double(Player().GetGem())}; }
    static Outcomes DailyReward(KilledGrants& game) {
        const Holdings paid{Gems()[0] + ProfileManager::Config().dailyRewardConfig->GetDailyReward(1).reward.amount};
        // The same method claims here and settles after the restart. Its check for a collected day
        // makes the second call do nothing if the first was stored.
        ClaimDailyReward(game);
        EXPECT_TRUE(IsShown("PanelRewardItem"));
        return {paid, paid};
    }
    static void ClaimDailyReward(KilledGrants& game) {
        if (Player().dailyRewardManager->IsCollectedDay()) return;
        game.Tap("btnDailyReward");
        game.Tap("buttonCollectReward");
    }

    static Holdings CardsAndGems() {
        // Counts copies over both collections, so the test need not know which cards the chest
        // gave.
        int copies = 0;
        for (const auto* owned : {&Player().cardManager->ownedCards, &Player().cardManager->ownedChars}) {
            for (const CardSaveInfor& card : *owned) copies += card.currentAmount;
        }
        return {double(copies), double(Player().GetGem())};
    }
    static Outcomes ChestCards(KilledGrants& game) {
        constexpr int kPrice = 200;
        constexpr ItemType kChest = ItemType::AdvancedChest;
        Player().AddGem(kPrice);
        // Saved with the price already in hand, so a kill that undoes the purchase gives back all
        // 200 gems.
        game.SaveNow();
        const Holdings before = CardsAndGems();
        Ui().ShowConfirmPanel();
        Ui().GetPanel(UIPanelType::PanelConfirmOpenChest)
            ->Get<PanelConfirmOpenChest>()
            ->LoadConfirm("chest_1", "Chest", kPrice, kChest);
        game.Wait(1);
        game.Tap("confirmButton");
        EXPECT_TRUE(IsShown("cardTitleTxt"));
        const int cards = Player().boxManager->GetBoxInfo(kChest)->cardEarnAmount;
        // All or nothing: the cards with 200 gems fewer, or the holdings from before. Gems spent
        // without the cards match neither.
        return {{before[0] + cards, before[1] - kPrice}, before};
    }

    // Looked up anew on each call, so after the restart it gives the mission of the new session.
    static ChristmasEventProcess& FirstMission() { return ChristmasEvent().missionCustomers.at(0); }
    // The flag is stored as 0 or 1 beside the gems, so a payment that is not marked as claimed
    // shows up as a difference.
    static Holdings GemsAndClaimedMission() { return {double(Player().GetGem()), double(FirstMission().isClaimed)}; }
    static Outcomes EventMission(KilledGrants& game) {
        // Moves the start back a day, so that the event has begun.
        ChristmasEvent().strStartDate = (DateTime::Now() - TimeSpan::FromDays(1)).ToString();
        // Serves exactly as many customers as the first mission asks for.
        ChristmasEvent().IncreaseCustomerServe(FirstMission().GetTarget());
        game.SaveNow();
        const ItemReward& reward = ChristmasEvent().GetEventData().GetMissionByID(FirstMission().missionID)->reward;
        // The sum below counts gems, so it holds only for a reward of that type.
        EXPECT_EQ(reward.type, ItemType::Gem);
        const Holdings paid{Player().GetGem() + double(reward.amount), 1};
        ClaimMission(game);
        EXPECT_TRUE(IsShown("PanelRewardItem"));
        return {paid, paid};
    }
    static void ClaimMission(KilledGrants& game) {
        if (FirstMission().isClaimed) return;
        game.Wait(2);
        game.Tap("btnEventChristmas");
        game.Tap("mission1/btnClaim");
    }

    static NegotiationManager& Contracts() { return Player().GetNegotiationManager(); }
    static Holdings CashAndContracts() { return {Player().GetCash(), double(Contracts().actives.size())}; }
    static Outcomes FinishedContract(KilledGrants& game) {
        Contracts().ActiveNegotiation(*Contracts().GetRandom());
        // A reference into the list of active contracts. Its last use has to come before the
        // claim, which takes the contract off that list.
        const NegotiationContract& contract = Contracts().actives.back();
        Contracts().ForceDone(contract.id);
        // One contract fewer: with a single active one, the count expected after the claim is 0.
        const Holdings paid{Player().GetCash() + contract.profit, double(Contracts().actives.size() - 1)};
        game.SaveNow();
        ClaimContract(game);
        return {paid, paid};
    }
    static void ClaimContract(KilledGrants& game) {
        // The check for an empty list has to come first, because `back()` needs an element.
        if (Contracts().actives.empty() || !Contracts().IsDone(Contracts().actives.back().id)) return;
        Ui().ShowPanelNegotiationBook();
        game.Wait(1);
        game.Tap("btnClaim");
    }
};

// The chest's row has nothing to settle: its cards are either in the save or the purchase is
// undone, and nothing is offered again.
const Grant kGrants[] = {
    {"TheAbsence", &KilledGrants::CashAndReputation, &KilledGrants::Absence, &KilledGrants::ClaimAbsence},
    {"TheAbsenceDoubledByAnAd", &KilledGrants::CashAndReputation, &KilledGrants::AbsenceDoubledByAnAd,
     &KilledGrants::ClaimAbsence},
    {"TipsOnTheirPanel", &KilledGrants::Cash, &KilledGrants::TipsOnTheirPanel, &KilledGrants::ClaimTips},
    {"TipsDoubledByAnAd", &KilledGrants::Cash, &KilledGrants::TipsDoubledByAnAd, &KilledGrants::ClaimTips},
    {"ADailyRewardOnItsPopup", &KilledGrants::Gems, &KilledGrants::DailyReward, &KilledGrants::ClaimDailyReward},
    {"AChestsCardsBeingRevealed", &KilledGrants::CardsAndGems, &KilledGrants::ChestCards, [](KilledGrants&) {}},
    {"AnEventMissionOnItsPopup", &KilledGrants::GemsAndClaimedMission, &KilledGrants::EventMission,
     &KilledGrants::ClaimMission},
    {"AClaimedContract", &KilledGrants::CashAndContracts, &KilledGrants::FinishedContract,
     &KilledGrants::ClaimContract},
};

TEST_P(KilledGrants, WhatWasOwedIsStillOwedOrPaidOnce) {
    const auto& [grant, moment] = GetParam();
    const Outcomes outcomes = grant.arrange(*this);
    // An ad that did not load fails inside a helper, which cannot end the test itself. The
    // expected holdings would then mean nothing.
    if (HasFatalFailure()) return;
    if (moment == Moment::AfterASave) Wait(kSecondsBetweenSaves + 1);
    Kill();
    // Starts the same scene again, with no new furnishing, so the holdings come from what was
    // stored.
    Launch(std::string(options.scene));
    grant.settle(*this);

    // Cash is kept as a float.
    const auto is = [](const Holdings& expected) { return Pointwise(DoubleNear(0.5), expected); };
    // After a save only `kept` will do. After a kill at once either outcome is right, since the
    // save may or may not have been made, but a mixture of the two is not.
    if (moment == Moment::AfterASave) {
        EXPECT_THAT(grant.held(), is(outcomes.kept));
    } else {
        EXPECT_THAT(grant.held(), AnyOf(is(outcomes.kept), is(outcomes.undone)));
    }
}

std::string NameOf(const testing::TestParamInfo<KilledGrants::ParamType>& info) {
    const bool atOnce = std::get<Moment>(info.param) == Moment::AtOnce;
    return std::get<Grant>(info.param).name + std::string(atOnce ? "_KilledAtOnce" : "_KilledAfterASave");
}

// Eight grants at two moments make 16 tests, named like TheAbsence_KilledAtOnce.
INSTANTIATE_TEST_SUITE_P(Play, KilledGrants,
                         testing::Combine(testing::ValuesIn(kGrants),
                                          testing::Values(Moment::AtOnce, Moment::AfterASave)),
                         NameOf);

}  // namespace
}  // namespace velliora
