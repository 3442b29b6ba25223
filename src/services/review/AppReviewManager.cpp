/*
 * Gets the store's leave for a review prompt ahead of time and keeps it until ShowReview spends
 * it.
 */
#include "services/review/AppReviewManager.h"

#include "engine/scene/Scenes.h"
#include "platform/Services.h"

namespace velliora {

void AppReviewManager::OnCreate() {
    m_Instance = this;
    Scenes::Keep(node);
}

void AppReviewManager::StartRequestReviewInfo(std::function<void(bool)> callback) {
    // Old leave goes first, so IsReviewReady stays false until an answer brings new leave.
    m_PlayerReviewInfo.reset();
    const auto onAnswer = [this, callback](const platform::ReviewRequestResult& result) {
        if (result.failed) return;
        m_PlayerReviewInfo = result.info;
        if (callback) callback(IsReviewReady());
    };
    platform::Services::Get().GetReview().RequestReviewFlow(WhileAlive(this, onAnswer));
}

void AppReviewManager::ShowReview() {
    // The leave is kept until the flow reports back.
    platform::Services::Get().GetReview().LaunchReviewFlow(m_PlayerReviewInfo,
                                                           WhileAlive(this, [this] { m_PlayerReviewInfo.reset(); }));
}

}  // namespace velliora
