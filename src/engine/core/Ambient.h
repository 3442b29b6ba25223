#pragma once

#include <stdexcept>

namespace velliora {

/// Base of a system of which one exists at a time. Its owner creates and destroys it; everyone else calls `Get`.
template <class T>
class Ambient {
public:
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    static bool Exists() { return current != nullptr; }
    static T& Get() {
        if (!current) throw std::logic_error(std::string("Not running: ") + __PRETTY_FUNCTION__);
        return static_cast<T&>(*current);
    }

protected:
    Ambient() {
        if (current) throw std::logic_error(std::string("Already running: ") + __PRETTY_FUNCTION__);
        current = this;
    }
    ~Ambient() { current = nullptr; }

private:
    static inline Ambient* current = nullptr;
};

}  // namespace velliora
