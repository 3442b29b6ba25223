#pragma once

#include <functional>
#include <optional>

namespace velliora::platform {

/// Permission to show the review prompt once.
struct ReviewInfo {
    int ticket = 0;
};

struct ReviewRequestResult {
    bool failed = false;
    std::optional<ReviewInfo> info;
};

/// The store's in-app review prompt. Both calls answer on a later frame.
class Review {
public:
    virtual ~Review() = default;

    virtual void RequestReviewFlow(std::function<void(ReviewRequestResult)> done) = 0;
    /// Whether the player saw the prompt or wrote anything is never told.
    virtual void LaunchReviewFlow(std::optional<ReviewInfo> info, std::function<void()> done) = 0;
};

}  // namespace velliora::platform
