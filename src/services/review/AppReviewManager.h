#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Behaviour.h"
#include "platform/Review.h"

namespace velliora {

/// Asks the store for leave to show its review prompt, and later shows it.
class AppReviewManager : public Behaviour {
    static inline Ref<AppReviewManager> m_Instance;

public:
    static inline const Ref<AppReviewManager>& Instance = m_Instance;

    void OnCreate() override;

    /// `callback` hears whether leave was given, and nothing after an error. A panel wraps it in `WhileAlive`.
    void StartRequestReviewInfo(std::function<void(bool)> callback = {});
    bool IsReviewReady() const { return m_PlayerReviewInfo.has_value(); }
    /// Uses the leave up.
    void ShowReview();

private:
    std::optional<platform::ReviewInfo> m_PlayerReviewInfo;
};

}  // namespace velliora
