/*
 * Checks the event bus and the state machine by the text their callbacks leave behind. Each
 * callback appends a short mark to one string, so a single comparison shows which callbacks ran,
 * how often and in what order. The bus tests also cover owners that die, queued events and a
 * second copy of the bus.
 */
#include "agents/staff/StaffID.h"
#include "foundation/events/EventManager.h"
#include "foundation/state/StateMachine.h"
#include "support/EngineTest.h"

namespace velliora {
namespace {

class GameBus : public EngineTest {
protected:
    std::function<void()> Note(std::string text) {
        // Copies the text but reaches the trace through the fixture, so the callback must not run
        // after the fixture has gone.
        return [this, text] { heard += text; };
    }

    Object owner;
    std::string heard;
};

TEST_F(GameBus, RunsCallbacksInOrderAndKeepsTheTwoKindsApart) {
    const ListenerID first = EventManager::AddListener(EventName::UpdateMoney, &owner, Note("a"));
    EventManager::AddListener("UpdateMoney", &owner, Note("b"));
    // This listener takes a StaffID and hears only the raise that carries one, while the plain
    // listeners hear only the raises without. The trace is "ab", then "Waiter", then nothing for
    // the name in lower case, then "b" once the first listener is removed.
    EventManager::AddListener(EventName::UpdateMoney, &owner, [this](StaffID staff) { heard += EnumName(staff); });

    EventManager::TriggerEvent(EventName::UpdateMoney);
    EventManager::TriggerEvent(EventName::UpdateMoney, StaffID::Waiter);
    EventManager::TriggerEvent("updatemoney");
    EventManager::RemoveListener(EventName::UpdateMoney, first);
    EventManager::TriggerEvent(EventName::UpdateMoney);
    EXPECT_EQ(heard, "abWaiterb");
}

TEST_F(GameBus, DropsAListenerWhoseOwnerGoesEvenInTheMiddleOfRaising) {
    auto doomed = std::make_unique<Object>();
    EventManager::AddListener("Event", &owner, [&] {
        // The first callback ends the owner of a listener still waiting its turn and adds a new
        // one. Neither may run in this raise: the first has lost its owner, the second came too
        // late.
        doomed.reset();
        EventManager::AddListener("Event", &owner, Note("late"));
    });
    EventManager::AddListener("Event", doomed.get(), Note("doomed"));
    EventManager::AddListener("Event", &owner, Note("kept"));
    EventManager::TriggerEvent("Event");
    EXPECT_EQ(heard, "kept");
}

TEST_F(GameBus, DrainsWhatIsQueuedDuringTheDrain) {
    // Queues "b" from inside the drain, behind "a" which already waits, so one frame gives "ab".
    EventManager::AddEventNextFrame(&owner, [this] { EventManager::AddEventNextFrame(&owner, Note("b")); });
    EventManager::AddEventNextFrame(&owner, Note("a"));
    EXPECT_EQ(heard, "");
    Frames(1);
    EXPECT_EQ(heard, "ab");
}

TEST_F(GameBus, SurvivesBeingFoundEarlyAndRemovesASecondCopy) {
    Node* placed = Scenes::Root()->AddChild("Bus");
    const Ref<EventManager> bus = placed->Attach<EventManager>();
    // Asked for before the placed bus has woken, Instance must find that one and not make another.
    // Waking then moves its node under the persistent root.
    EXPECT_EQ(&EventManager::Instance(), bus.Get());
    placed->Wake();
    ASSERT_TRUE(bus);
    EXPECT_EQ(placed->Parent(), Scenes::Persistent());

    const Ref<Node> second = Scenes::Root()->AddChild("Second");
    second->Add<EventManager>();
    // The second copy takes its whole node with it, and the first bus stays the instance.
    EXPECT_FALSE(second);
    EXPECT_EQ(&EventManager::Instance(), bus.Get());
}

/// Its owner is the text that it writes to.
struct Traced : State<std::string> {
    explicit Traced(std::string name) : name(std::move(name)) {}
    void Enter(std::string& trace) override { trace += "+" + name; }
    void Execute(std::string& trace) override { trace += name; }
    void Exit(std::string& trace) override { trace += "-" + name; }

    std::string name;
};

TEST(StateMachine, RunsGlobalCurrentAndControlAndChangesByExitThenEnter) {
    Traced a("a"), b("b"), global("g"), control("c");
    std::string trace;
    StateMachine machine(trace);
    // Setting a state calls no Enter, which is why the trace begins with the update "gac" and not
    // with a "+".
    machine.SetCurrentState(a);
    machine.SetGlobalState(global);
    machine.SetControlState(control);
    machine.Update();
    machine.ChangeState(b);
    machine.RevertToPreviousState();
    // Changing to the state already held still runs its Exit and Enter.
    machine.ChangeState(a);
    EXPECT_EQ(trace,
              "gac"
              "-a+b"
              "-b+a"
              "-a+a");
    EXPECT_TRUE(machine.isInState(a));
    // States are compared by identity: another object of the same type and name does not match.
    EXPECT_FALSE(machine.isInState(Traced("a")));
}

}  // namespace
}  // namespace velliora
