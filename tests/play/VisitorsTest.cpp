/*
 * Plays the arrival of special visitors in a furnished world and checks that they reach their
 * places. Each test sets up what brings the visitor, then polls the live scene through `Await`,
 * with `Find` picking out a shown visitor in the wanted state. The steps depend on their order:
 * the famous guest has to be seated in the manager's room before the contract is accepted, and
 * only then is dining awaited.
 */
#include "agents/cars/FamousCar.h"
#include "agents/famous/FamousCustomer.h"
#include "agents/famous/SingerStageManager.h"
#include "agents/staff/Wanderer.h"
#include "engine/animation/Animator.h"
#include "event/ChristmasEventManager.h"
#include "foundation/profile/DataConfig.h"
#include "progression/boosts/AdBoostManager.h"
#include "progression/cards/CardManager.h"
#include "progression/negotiation/NegotiationConfig.h"
#include "progression/negotiation/NegotiationManager.h"
#include "support/WorldTest.h"
#include "world/managers/ManagerRoom.h"
#include "world/managers/Table.h"

namespace velliora {
namespace {

/// Famous guests, singers and Santa find their way round the floor plans of the later worlds.
class VisitorsTest : public WorldTest, public testing::WithParamInterface<int> {
protected:
    /// The first visitor on the premises of whom this is true, or null.
    template <class T>
    static T* Find(auto isWanted) {
        for (T* visitor : Scenes::Root()->GetAllInChildren<T>()) {
            if (visitor->IsShown() && isWanted(*visitor)) return visitor;
        }
        return nullptr;
    }
    // False once 90 seconds pass without the condition holding, so callers have to assert the
    // result.
    bool Await(auto condition) { return WaitUntil(condition, 90); }
};

TEST_P(VisitorsTest, AFamousGuestDinesAndASingerSings) {
    EnterFurnished(GetParam(), 3);
    Director().SpawnFamousCar()->IsAssistantKOLCar();
    ManagerRoom& office = *ManagerRoom::instance;
    ASSERT_TRUE(Await([&] { return office.famousCustomer && office.famousCustomer->IsSit; }));

    NegotiationManager& contracts = Player().GetNegotiationManager();
    contracts.ActiveNegotiation(*contracts.GetRandom());
    office.OnAcceptNegotiation();
    const auto isDining = [](const FamousCustomer& guest) { return guest.IsStartUseFood; };
    ASSERT_TRUE(Await([&] { return Find<FamousCustomer>(isDining) != nullptr; }));

    AdBoostManager& boosts = *Player().adBoostManager;
    boosts.remainBoostX2SpeedSeconds = 600;
    // `front()` needs at least one negotiation in the singer config.
    boosts.singerID = ProfileManager::Config().singerConfig->negotiations.front().ID;
    Director().SpawnFamousSingerCar();
    const Vec3 stage = SingerStageManager::instance->defaultSingerPos->WorldPosition();
    // Both halves matter: standing still elsewhere does not count, nor does walking across the
    // spot.
    const auto isOnStage = [&](const FamousCustomer& singer) {
        return !singer.IsMoving && glm::distance(singer.node->WorldPosition(), stage) < 0.01f;
    };
    EXPECT_TRUE(Await([&] { return Find<FamousCustomer>(isOnStage) != nullptr; }));
}

INSTANTIATE_TEST_SUITE_P(Worlds, VisitorsTest, testing::Values(2, 3, kChristmasWorld));

// Not parameterised, so it names its world itself; `GetParam()` has no value here.
TEST_F(VisitorsTest, SantaBringsPresentsToTheTablesOfTheLodge) {
    constexpr int kSanta = 11;
    EnterFurnished(kChristmasWorld, 3);
    Player().cardManager->AddCharacter(kSanta, 1);
    Return();

    const Wanderer* santa = Find<Wanderer>([](const Wanderer&) { return true; });
    ASSERT_TRUE(santa);
    // Reads Santa's position at each call, so it follows him from table to table.
    const auto isBesideSanta = [&](const Table& table) {
        return glm::distance(table.node->WorldPosition(), santa->node->WorldPosition()) < 3.5f;
    };
    // Waiting for "Gift" to clear ends the visit; without it, one long giving would pass for all
    // three.
    for (int visit = 0; visit < 3; ++visit) {
        ASSERT_TRUE(Await([&] { return santa->m_Animator->GetBool("Gift"); }));
        EXPECT_TRUE(Find<Table>(isBesideSanta));
        ASSERT_TRUE(Await([&] { return !santa->m_Animator->GetBool("Gift"); }));
    }
}

}  // namespace
}  // namespace velliora
