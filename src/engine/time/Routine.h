#pragma once

#include <coroutine>
#include <functional>
#include <type_traits>
#include <utility>

namespace velliora {

/// What a suspended routine is waiting for. Each wait lasts at least until the next pass over the routines.
class Wait {
public:
    enum class Kind { Scaled, Unscaled, EndOfFrame, Condition };

    explicit Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}
    explicit Wait(std::function<bool()> condition) : kind(Kind::Condition), condition(std::move(condition)) {}

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}

    Kind kind;
    float seconds = 0;
    std::function<bool()> condition;
};

inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Scaled, seconds);
}
inline Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::Unscaled, seconds);
}
inline Wait NextFrame() {
    return Seconds(0);
}
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}
/// Goes straight on if the condition holds already. Capture `this` or `&`: a routine's locals outlast its waits.
template <class Condition>
Wait Until(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>, "g++ 12 destroys captures twice inside co_await");
    return Wait(std::function<bool()>(condition));
}

/// Something that takes time, written as a coroutine. It can `co_await` a wait, a tween or another routine.
/// Run it with `Behaviour::Start`. Take arguments by value, and do not make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) const noexcept {
                return done.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::coroutine_handle<> caller = std::noop_coroutine();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(std::coroutine_handle<> caller) {
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

}  // namespace velliora
