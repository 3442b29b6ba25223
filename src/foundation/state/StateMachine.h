#pragma once

namespace velliora {

/// One thing that an agent can be doing. It keeps no data about any agent, so one state may serve many.
template <class T>
class State {
public:
    virtual ~State() = default;

    virtual void Enter(T& go) = 0;
    virtual void Execute(T& go) = 0;
    virtual void Exit(T& go) = 0;

protected:
    State() = default;
};

/// Runs an agent's states. It owns none of them: they are members of the agent, or shared for the whole run.
template <class T>
class StateMachine {
public:
    explicit StateMachine(T& owner) : m_Owner(owner) {}
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    /// The setters run no Enter and no Exit.
    void SetCurrentState(State<T>& state) { m_CurrentState = &state; }
    void SetPreviousState(State<T>& state) { m_PreviousState = &state; }
    void SetControlState(State<T>& state) { m_ControlState = &state; }
    void SetGlobalState(State<T>& state) { m_GlobalState = &state; }

    void Update() {
        if (m_GlobalState) m_GlobalState->Execute(m_Owner);
        if (m_CurrentState) m_CurrentState->Execute(m_Owner);
        if (m_ControlState) m_ControlState->Execute(m_Owner);
    }

    /// Changing to the current state leaves it and enters it again.
    void ChangeState(State<T>& newState) {
        m_PreviousState = m_CurrentState;
        if (m_CurrentState) m_CurrentState->Exit(m_Owner);
        m_CurrentState = &newState;
        newState.Enter(m_Owner);
    }

    void RevertToPreviousState() {
        if (m_PreviousState) ChangeState(*m_PreviousState);
    }

    /// True for that very object, not for another of its class.
    bool isInState(const State<T>& state) const { return m_CurrentState == &state; }

    State<T>* CurrentState() const { return m_CurrentState; }
    State<T>* PreviousState() const { return m_PreviousState; }
    State<T>* ControlState() const { return m_ControlState; }
    State<T>* GlobalState() const { return m_GlobalState; }
    State<T>* NextState() const { return m_NextState; }

private:
    T& m_Owner;
    State<T>* m_CurrentState = nullptr;
    State<T>* m_PreviousState = nullptr;
    State<T>* m_ControlState = nullptr;
    State<T>* m_GlobalState = nullptr;
    State<T>* m_NextState = nullptr;
};

}  // namespace velliora
