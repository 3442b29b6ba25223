#pragma once

#include "agents/Person.h"
#include "foundation/state/StateMachine.h"

namespace velliora {

class BaseStaffSkinSystem;
class TimeFill;
struct SkinItem;

/// A worker. It stands on its post (its parent node) until a manager hands it a job, goes home at midnight and comes
/// back in the morning. The states of StaffStates.h call its hooks, which each kind overrides.
class BaseStaff : public Person {
public:
    /// Called by whoever places it, with its slot among the workers of its kind.
    virtual void OnCreated(int index);
    /// Drops the job in hand, unpaid, and goes to a street end: on foot or at once.
    virtual void ForceOutRestaurant(bool isImmediately);
    bool IsEnableStartWork() const;
    bool IsCleanerEnableStartWork() const { return isFree; }
    Vec3 defaultPos() const;
    virtual void AIRotateToTarget(Vec3 target, bool isImmediate, float rotateSpeed);
    velliora::StateMachine<BaseStaff>& StateMachine() { return m_StateMachine; }

    // What the outfit does; with none, nothing.
    void UpdateStaffSkin();
    float GetBuffWorkEfficiency() const;
    float GetBuffSpeedEfficiencybySkin() const;
    /// Shortens a job's seconds, and may start the special skill.
    void CalculateWorkEfficiencyBySkin(float& value);
    /// May double a payment.
    void CalculateSkinBuffIncome(float& value) const;
    void DropReputation() const;

    bool IsEnableSleepState() const;
    static bool IsPassTutorialSleep();
    static void PassedTutorialSleep();
    /// In thousandths, for each test.
    int GetChanceSleep() const;

    virtual void OnIdleStart();
    virtual void OnIdleExecute() {}
    virtual void OnIdleExit() {}
    virtual void OnMoveStart();
    virtual void OnMoveExecute();
    virtual void OnMoveExit() {}
    virtual void OnFreeTimeStart() {}
    virtual void OnFreeTimeExecute() {}
    virtual void OnFreeTimeEnd() {}
    virtual void OnDoWorkStart();
    virtual void OnDoWorkExecute() {}
    virtual void OnDoWorkEnd() {}
    virtual void OutRestaurantStart();
    virtual void OutRestaurantExecute();
    virtual void OutRestaurantEnd() {}
    virtual void OnNegotiateStart() {}
    virtual void OnNegotiateExecute() {}
    virtual void OnNegotiateExit() {}
    virtual void OnSleepStart();
    virtual void OnSleepExecute() {}
    virtual void OnSleepExit();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void Step() override;

    bool isFree = false;
    int _StaffIndex = 0;
    int _StaffGroupID = 0;
    const SkinItem* _SkinUsing = nullptr;
    float _SleepTime = 0;
    float RotationSpeed = 400;  ///< Degrees per second.
    Ref<Node> _WorkObj;
    Ref<Node> _SleepObject;
    Ref<TimeFill> timeIndicator;

protected:
    /// Nobody sleeps before this game day.
    static constexpr int kFirstSleepyDay = 2;

    virtual void InitStateMachine();
    template <class NewState>
    void Become() {
        m_StateMachine.ChangeState(NewState::Instance());
    }
    /// Walks at this many times the template's speed from now on.
    void SetSpeedRate(float rate);
    void ShowTools(bool areShown);
    /// Starts or ends a working move, with the tools in hand for as long as it lasts.
    void SetWorking(std::string_view move, bool isWorking);
    /// For the kinds that no room manager sends home.
    void LeaveAtClosingTime();
    void StayAwayIfClosed();

    velliora::StateMachine<BaseStaff> m_StateMachine{*this};

private:
    void SetAsleep(bool isAsleep);

    Ref<BaseStaffSkinSystem> _BaseStaffSkinSystem;
    float defaultSpeed = 0;
    float _BuffSkillTiming = 0;  ///< Real seconds left of the special skill.
    Vec3 outPos{0};
    bool _IsOutImmediately = false;
};

}  // namespace velliora
