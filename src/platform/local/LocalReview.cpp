/*
 * Pairs each review prompt with a numbered request, and always answers through a delayed call.
 */
#include "platform/local/LocalReview.h"

#include "engine/core/Log.h"

namespace velliora::platform {

void LocalReview::RequestReviewFlow(std::function<void(ReviewRequestResult)> done) {
    Later([this, done] {
        done(failing ? ReviewRequestResult{.failed = true} : ReviewRequestResult{.info = ReviewInfo{++lastTicket}});
    });
}

void LocalReview::LaunchReviewFlow(std::optional<ReviewInfo> info, std::function<void()> done) {
    Later([this, info, done] {
        // Only the newest ticket counts: after requests 1 and 2, launching with 1 shows nothing.
        // The caller is answered in either case.
        if (!failing && info && info->ticket == lastTicket) {
            ++promptsShown;
            Log::Info("A phone would show the store's review prompt now");
        }
        done();
    });
}

}  // namespace velliora::platform
