/*
 * Redeems gift codes from a database kept in database.json, partly through the settings panel and
 * partly by calling the manager directly. The tests check three things together: the answers, what
 * the player was paid and whether the record is still in the database. Answers arrive through a
 * callback some frames after the claim, so each test waits before it looks at them.
 */
#include "shop/GiftCodeManager.h"
#include "support/ShopTest.h"

namespace velliora {
namespace {

using enum RequestStatus;
using testing::ElementsAre;

class GiftCodeTest : public ShopTest {
protected:
    // Replaces the whole file, and puts `record` in as raw JSON under the key Welcome1.
    void Stock(const std::string& record) {
        WriteFile("database.json", R"({"GiftCode": {"Welcome1": )" + record + "}}");
    }
    // Searches the plain text of the file, so the word counts wherever it stands, as a key or
    // inside a record.
    bool IsStocked() const { return ReadFile("database.json").find("Welcome1") != std::string::npos; }

    void Claim(const std::string& code) {
        // The statuses are kept in the order in which they arrive, which need not be the order of
        // the claims.
        GiftCodeManager::Instance->ClaimGiftCode(code, [this](RequestStatus status) { answers.push_back(status); });
    }
    void Type(const std::string& code) {
        Tap("giftCodeInput");
        Run("type " + code);
        Tap("redeemBtn");
    }

    std::vector<RequestStatus> answers;
};

TEST_F(GiftCodeTest, ACodeTypedIntoTheSettingsPaysOnce) {
    Stock(R"({"code": "Welcome1", "rewards": [{"type": 0, "amount": 200}, {"type": 11, "amount": 5},
                                              {"type": 17, "amount": 1}, {"type": 1, "amount": 1}]})");
    Enter();
    Tap("btnSetting");
    // One holds path characters and the other differs from the stored key only in case.
    for (const char* wrong : {"../GiftCode", "WELCOME1"}) {
        Type(wrong);
        EXPECT_TRUE(IsShown("invalidAlert")) << wrong;
    }
    // Stops here if a wrong code used up the record, since the rest of the test would then prove
    // nothing.
    ASSERT_TRUE(IsStocked());

    Type("Welcome1");
    EXPECT_EQ(Hand::FindShown("PanelRewardItem/reward").size(), 3) << "a code cannot give a free chest";
    // The second attempt runs in a new session, so the totals below show both that the payment was
    // stored and that it was not made again: 200 gems, not 400.
    Restart();
    Tap("btnSetting");
    Type("Welcome1");
    EXPECT_TRUE(IsShown("invalidAlert"));
    EXPECT_EQ(Player().GetGem(), 200);
    EXPECT_EQ(Resources().timeSkipTicket_1H, 5);
    EXPECT_EQ(Resources().expertSkinBox, 1);
}

TEST_F(GiftCodeTest, ADoubleTapOnRedeemWaitsForTheAnswer) {
    Stock(R"({"rewards": [{"type": 0, "amount": 50}]})");
    Enter();
    // Holds the answer back for a second, so that both taps land while the first claim is still
    // open.
    Platform().GetDatabase().delaySeconds = 1;
    Tap("btnSetting");
    Tap("giftCodeInput");
    Run("type Welcome1");
    Wait(0.1);
    Run("tap redeemBtn");
    Run("tap redeemBtn");
    Wait(0.2);
    EXPECT_FALSE(IsShown("invalidAlert"));
    EXPECT_TRUE(WaitUntil([] { return IsShown("PanelRewardItem/reward"); }, 2));
    EXPECT_EQ(Player().GetGem(), 50);
}

TEST_F(GiftCodeTest, TwoQuickClaimsPayOnceAndDeleteOnlyTheTypedKey) {
    // The record's own code field names the other key, so a deletion that went by that field would
    // remove Other123 instead of Welcome1.
    WriteFile("database.json", R"({"GiftCode": {"Welcome1": {"code": "Other123", "rewards": [{"type": 0, "amount": 5}]},
                                                "Other123": {"rewards": []}}})");
    Launch(kNoWorld);
    Claim("Welcome1");
    Claim("Welcome1");
    ASSERT_TRUE(WaitUntil([this] { return answers.size() == 2; }, 1));
    Claim("Welcome1");
    Wait(0.2);
    // The second claim is refused while the first is still waiting, so its FAIL arrives ahead of
    // the SUCCESS. The last FAIL belongs to the claim made afterwards.
    EXPECT_THAT(answers, ElementsAre(FAIL, SUCCESS, FAIL));
    EXPECT_EQ(Player().GetGem(), 5);
    EXPECT_FALSE(IsStocked());
    EXPECT_THAT(ReadFile("database.json"), testing::HasSubstr("Other123"));
}

TEST_F(GiftCodeTest, ACodeThatOutlivesItsPaymentDoesNotPayAgain) {
    const std::string record = R"({"rewards": [{"type": 0, "amount": 5}]})";
    Stock(record);
    Launch(kNoWorld);
    Claim("Welcome1");
    ASSERT_TRUE(WaitUntil([this] { return !answers.empty(); }, 1));
    // Killed while the deletion is on its way.
    Kill();
    // Puts the record back whether or not the deletion got through, so only what the game itself
    // has stored can stop a second payment.
    Stock(record);
    Launch(kNoWorld);
    Claim("Welcome1");
    Wait(0.2);
    EXPECT_EQ(Player().GetGem(), 5);
    // The refused claim still has to finish the deletion that the kill cut short.
    EXPECT_FALSE(IsStocked());

    // Once it is gone, the same word may be handed out anew.
    Stock(record);
    Claim("Welcome1");
    Wait(0.2);
    EXPECT_THAT(answers, ElementsAre(SUCCESS, FAIL, SUCCESS));
}

TEST_F(GiftCodeTest, AnUnsoundRecordGrantsAndDeletesNothing) {
    Launch(kNoWorld);
    // The first reward is sound each time and the second is not: an unknown type, a negative
    // amount, no amount, and a number in place of an object. The 5 gems must not be paid on their
    // own.
    for (const char* second : {R"({"type": 99, "amount": 1})", R"({"type": 2, "amount": -1})", R"({"type": 2})", "7"}) {
        SCOPED_TRACE(second);
        Stock(R"({"rewards": [{"type": 0, "amount": 5}, )" + std::string(second) + "]}");
        answers.clear();
        Claim("Welcome1");
        Wait(0.2);
        EXPECT_THAT(answers, ElementsAre(FAIL));
        EXPECT_EQ(Player().GetGem(), 0);
        EXPECT_TRUE(IsStocked());
    }
}

TEST_F(GiftCodeTest, AGeneratedCodeCanBeRedeemedOnceTheDatabaseAnswers) {
    Launch(kNoWorld);
    std::string code;
    GiftCodeManager::Instance->GenerateNewGiftCodeAsync({{ItemType::ADTicket, 10}},
                                                        [&](const auto& gift) { code = gift.value().code; });
    Wait(0.2);
    EXPECT_EQ(code.size(), 10);
    // Down first, then up: a claim that fails for want of the database must leave the code usable.
    for (const bool isDown : {true, false}) {
        Platform().GetDatabase().failing = isDown;
        Claim(code);
        Wait(0.2);
    }
    EXPECT_THAT(answers, ElementsAre(FAIL, SUCCESS));
    EXPECT_EQ(Resources().adTicket, 10);
}

}  // namespace
}  // namespace velliora
