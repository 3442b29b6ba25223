/*
 * Plays the event's characters in an ordinary world and watches them through their animator flags
 * and positions. The fixture books the cast for World 1 and builds the points they use; a test
 * then wins a character by its id and waits for the behaviour it expects.
 */
#include "agents/AgentTest.h"
#include "agents/staff/StaffStates.h"
#include "agents/staff/Wanderer.h"
#include "engine/animation/Animator.h"
#include "event/EventStaffDataAsset.h"
#include "event/characters/SpecialCharManager.h"
#include "foundation/profile/DataConfig.h"
#include "progression/cards/CardManager.h"
#include "world/managers/Table.h"

namespace velliora {
namespace {

constexpr int kFirstPartner = 2;
constexpr int kSecondPartner = 3;
constexpr int kOrnament = 10;
constexpr int kSanta = 11;

/// World 1 with the whole cast booked for it.
class SpecialCharactersTest : public AgentTest {
protected:
    SpecialCharactersTest() {
        for (auto& character : Config().eventStaffData->eventStaffs) character.selectedWorld = kFirstWorld;
        // Makes three points for each of the five roles. The x comes from the length of the role's
        // name, so "patrol" stands at -14 and "partner" at -13, and z runs over -15, -13 and -11.
        Build(R"({"SpecialCharManager": {}, "SpecialCharSetting": {}, "children": [
            {"each": ["staff", "patrol", "stand", "decor", "partner"], "as": "role", "name": "${role}Positions",
             "children": [{"repeat": 3, "at": ["=len(role) - 20", 0, "=i * 2 - 15"]}]}]})");
        Frames(1);
    }

    // Adding the character's card is what brings it into the scene; the node is then found by the
    // staff name in the event's data.
    static Wanderer& Win(int id) {
        Player().cardManager->AddCharacter(id, 1);
        return *Scenes::Root()->Find(Config().eventStaffData->GetEventStaffById(id)->staffName)->Get<Wanderer>();
    }
};

TEST_F(SpecialCharactersTest, SantaGivesPresentsAtEachTableThatHasAGuest) {
    EXPECT_EQ(Shown<Wanderer>(), nullptr);
    const Wanderer& santa = Win(kSanta);
    Open({RoomID::Table1, RoomID::Table2});
    Room(RoomID::Table1).GetStaffSetting()->ClearStaffEditor();
    for (int seat = 0; seat < 4; ++seat) SeatedGuest();

    // The first table comes again at the end, to show that Santa starts a new round after the last
    // one.
    for (const RoomID table : {RoomID::Table1, RoomID::Table2, RoomID::Table1}) {
        ASSERT_TRUE(Await([&] { return santa.m_Animator->GetBool("Gift"); }));
        EXPECT_LT(glm::distance(santa.node->WorldPosition(), Room(table).node->WorldPosition()), 3.5f);
        // Waits for the gift to end, or the next pass would see the same gift and not a new one.
        ASSERT_TRUE(Await([&] { return !santa.m_Animator->GetBool("Gift"); }));
    }
}

TEST_F(SpecialCharactersTest, APartnerPlaysAloneUntilThereIsAnother) {
    const Wanderer& first = Win(kFirstPartner);
    EXPECT_TRUE(Await([&] { return first.m_Animator->GetBool("FootBall"); }));

    const Wanderer& second = Win(kSecondPartner);
    EXPECT_TRUE(
        Await([&] { return first.m_Animator->GetBool("PartnerTalk") && second.m_Animator->GetBool("PartnerTalk"); }));
    // Talking has to replace the ball game, not run beside it.
    EXPECT_FALSE(first.m_Animator->GetBool("FootBall"));
}

TEST_F(SpecialCharactersTest, AnOrnamentStaysPutAndHoldsNoDancerUp) {
    const Wanderer& ornament = Win(kOrnament);
    Pass(5);
    const Vec3 place = Scenes::Root()->Find("decorPositions")->Child(0)->WorldPosition();
    EXPECT_LT(glm::distance(ornament.node->WorldPosition(), place), 0.01f);
    // The ornament is on stage but must not count as a dancer who is still to get ready.
    EXPECT_TRUE(SpecialCharManager::instance->CheckAllDancerInReady());
}

}  // namespace
}  // namespace velliora
