#pragma once

#include <memory>

namespace velliora {

struct JobState {
    bool running = true;
};

/// A handle on a running routine, tween or delayed call. Dropping it lets the job go on.
class Job {
public:
    Job() = default;
    explicit Job(std::weak_ptr<JobState> state) : state(std::move(state)) {}

    bool IsRunning() const {
        const auto job = state.lock();
        return job && job->running;
    }
    /// Ends it where it is, without its completion callback.
    void Stop() const {
        if (const auto job = state.lock()) job->running = false;
    }

private:
    std::weak_ptr<JobState> state;
};

}  // namespace velliora
