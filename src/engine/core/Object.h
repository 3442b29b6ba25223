#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace velliora {

/// A shared flag that tells weak references whether their object is still there. Main thread only.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : state(other.state) {
        if (state) ++state->holders;
    }
    Lifeline(Lifeline&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~Lifeline() {
        if (state) Release();
    }

    static Lifeline Begin();
    void End() { state->alive = false; }
    bool IsAlive() const { return state && state->alive; }

private:
    struct State {
        int holders = 1;
        bool alive = true;
    };
    void Release();

    State* state = nullptr;
};

/// Anything that can be pointed at by a `Ref`, or own listeners, tweens and delayed calls.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life.End(); }

    bool IsAlive() const { return life.IsAlive(); }
    const Lifeline& Life() const { return life; }

protected:
    /// Makes every reference test false ahead of the destructor.
    void Expire() { life.End(); }

private:
    Lifeline life = Lifeline::Begin();
};

[[noreturn]] void ThrowEmptyRef(const char* where);

/// A weak pointer to an `Object`, or to an interface that an `Object` implements. It converts to a plain pointer,
/// which is null once the object is gone; `->` and `*` throw then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* object) : pointer(object) {
        if (!object) return;
        if constexpr (std::is_base_of_v<Object, U>) {
            life = object->Life();
        } else {
            life = dynamic_cast<const Object&>(*object).Life();
        }
    }
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life.IsAlive() ? pointer : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!life.IsAlive()) ThrowEmptyRef(__PRETTY_FUNCTION__);
        return pointer;
    }
    T& operator*() const { return *operator->(); }

private:
    T* pointer = nullptr;
    Lifeline life;
};

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class Function>
auto WhileAlive(const Object* owner, Function function) {
    return [life = owner->Life(), function = std::move(function)](auto&&... arguments) {
        if (life.IsAlive()) function(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace velliora
