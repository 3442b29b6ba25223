#pragma once

#include "engine/scene/Scenes.h"

namespace velliora {

/// Base of a behaviour that exists once for the whole run and is made on first use.
template <class T>
class Singleton : public Behaviour {
public:
    static T& Instance() {
        if (!_instance) _instance = Scenes::Find<T>();
        if (!_instance) Scenes::Persistent()->AddChild(T::kNodeName)->template Add<T>();
        return *_instance;
    }

    void OnCreate() override {
        _instance = static_cast<T*>(this);
        Scenes::Keep(node);
    }

protected:
    static inline Ref<T> _instance;
};

}  // namespace velliora
