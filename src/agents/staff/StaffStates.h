/*
 * Builds the staff states at compile time from triples of BaseStaff member pointers. Entering,
 * running or leaving a state calls the matching hook, and as the hooks are virtual, a subclass's
 * override runs although the alias names BaseStaff. The states hold no data, so a worker's
 * progress must live in the worker itself.
 */
#pragma once

#include "agents/staff/BaseStaff.h"

namespace velliora {

/// A state that all workers share: it only calls three of the worker's own hooks.
template <auto kEnter, auto kExecute, auto kExit>
class StaffState : public State<BaseStaff> {
public:
    // One object per combination of hooks, shared by all workers, which lets Cleaner test its
    // state against StaffDoWork::Instance().
    static StaffState& Instance() {
        static StaffState state;
        return state;
    }

    void Enter(BaseStaff& staff) override { Call<kEnter>(staff); }
    void Execute(BaseStaff& staff) override { Call<kExecute>(staff); }
    void Exit(BaseStaff& staff) override { Call<kExit>(staff); }

private:
    template <auto kHook>
    static void Call(BaseStaff& staff) {
        // A nullptr hook drops the call at compile time, so StaffGlobalState does nothing.
        if constexpr (!std::is_null_pointer_v<decltype(kHook)>) (staff.*kHook)();
    }
};

using StaffGlobalState = StaffState<nullptr, nullptr, nullptr>;
using StaffIdleState = StaffState<&BaseStaff::OnIdleStart, &BaseStaff::OnIdleExecute, &BaseStaff::OnIdleExit>;
using StaffMoveState = StaffState<&BaseStaff::OnMoveStart, &BaseStaff::OnMoveExecute, &BaseStaff::OnMoveExit>;
using StaffDoWork = StaffState<&BaseStaff::OnDoWorkStart, &BaseStaff::OnDoWorkExecute, &BaseStaff::OnDoWorkEnd>;
/// Away from the restaurant for the night.
using StaffOurRestaurant =
    StaffState<&BaseStaff::OutRestaurantStart, &BaseStaff::OutRestaurantExecute, &BaseStaff::OutRestaurantEnd>;
using BaseStaffSleep = StaffState<&BaseStaff::OnSleepStart, &BaseStaff::OnSleepExecute, &BaseStaff::OnSleepExit>;
/// A chef at the sink.
using ChefFreeTime = StaffState<&BaseStaff::OnFreeTimeStart, &BaseStaff::OnFreeTimeExecute, &BaseStaff::OnFreeTimeEnd>;
using ManagerStaffNegotiateState =
    StaffState<&BaseStaff::OnNegotiateStart, &BaseStaff::OnNegotiateExecute, &BaseStaff::OnNegotiateExit>;

}  // namespace velliora
