#pragma once

#include <functional>
#include <string>

#include "engine/core/Enum.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

NAMED_ENUM(RequestStatus, WAIT, FAIL, SUCCESS);

/// Redeems gift codes from the cloud database.
class GiftCodeManager : public Behaviour {
    static inline Ref<GiftCodeManager> m_Instance;

public:
    static inline const Ref<GiftCodeManager>& Instance = m_Instance;

    void OnCreate() override { m_Instance = this; }

    /// Grants and shows the code's rewards, and then answers.
    void ClaimGiftCode(const std::string& code, std::function<void(RequestStatus)> answer);

    /// Called once the database is set up. Gift codes need no preparation.
    void Test() {}
};

}  // namespace velliora
