#pragma once

#include "platform/Review.h"
#include "platform/local/Responder.h"

namespace velliora::platform {

/// There is no store page to review on, so it only counts and logs the prompts that a phone would show.
class LocalReview : public Review, public StandIn {
public:
    explicit LocalReview(Responder& responder) : StandIn(responder) {}

    void RequestReviewFlow(std::function<void(ReviewRequestResult)> done) override;
    /// Without valid information it shows nothing.
    void LaunchReviewFlow(std::optional<ReviewInfo> info, std::function<void()> done) override;

    int PromptsShown() const { return promptsShown; }

private:
    int lastTicket = 0;
    int promptsShown = 0;
};

}  // namespace velliora::platform
