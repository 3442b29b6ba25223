#pragma once

#include <utility>

namespace velliora::gl {

/// Owns the name of one GL object. It must die while its context is still current.
class Handle {
public:
    using Deleter = void (*)(unsigned);

    Handle() = default;
    Handle(unsigned name, Deleter deleter) : name(name), deleter(deleter) {}
    Handle(Handle&& other) noexcept : name(std::exchange(other.name, 0)), deleter(other.deleter) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(name, other.name);
        std::swap(deleter, other.deleter);
        return *this;
    }
    ~Handle() {
        if (name != 0) deleter(name);
    }

    unsigned Name() const { return name; }

private:
    unsigned name = 0;
    Deleter deleter = nullptr;
};

}  // namespace velliora::gl
