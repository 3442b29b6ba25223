#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora {

/// Redeems gift codes from the cloud database.
class GiftCodeManager : public Behaviour {
    static inline Ref<GiftCodeManager> m_Instance;

public:
    static inline const Ref<GiftCodeManager>& Instance = m_Instance;

    void OnCreate() override { m_Instance = this; }

    /// Called once the database is set up. Gift codes need no preparation.
    void Test() {}
};

}  // namespace velliora
