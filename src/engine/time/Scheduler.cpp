/*
 * Drives coroutines and delayed calls from passes made over two lists. Start runs a routine at
 * once up to its first wait, whose await_suspend notes on the current Runner what to resume and
 * when. Later passes resume the runners that are due. Stopping a job or losing its owner just
 * clears `running`, and the entry is erased at the end of a pass over its list.
 */
#include "engine/time/Scheduler.h"

#include <cmath>
#include <optional>

#include "engine/time/Time.h"

namespace velliora {
namespace {

// Frame lengths do not add up exactly, and a wait of one second should take sixty frames, not sixty-one.
constexpr double kSlackSeconds = 1e-5;

// The lists hold these by shared_ptr and a Job holds a weak one, so a handle simply reports not
// running once the entry is erased.
struct Owned : JobState {
    explicit Owned(const Object* owner) : owner(owner), life(owner->Life()) {}

    bool IsLive() {
        // Stores the owner's death in `running`, so a job that has ended this way stays ended and
        // its Job handles see it.
        running = running && life.IsAlive();
        return running;
    }

    const Object* owner;
    Lifeline life;
    std::int64_t sinceFrame = Time::Frame();
    double due = 0;
};

template <class Jobs>
void StopAllOf(const Object* owner, const Jobs& jobs) {
    // Marks without erasing, because this may be called from a job while a pass is walking the
    // same list.
    for (const auto& job : jobs) {
        if (job->owner == owner) job->running = false;
    }
}

}  // namespace

struct Scheduler::Runner : Owned {
    Runner(const Object* owner, Routine routine)
        : Owned(owner), routine(std::move(routine)), next(this->routine.handle) {}

    bool IsDue(bool endOfFrame) const {
        // An end-of-frame pass serves just the end-of-frame waits, and the other pass skips them.
        if (endOfFrame || wait->kind == Wait::Kind::EndOfFrame)
            return endOfFrame && wait->kind == Wait::Kind::EndOfFrame;
        if (wait->kind == Wait::Kind::Condition) return wait->condition();
        const double now = wait->kind == Wait::Kind::Scaled ? Time::Now() : Time::UnscaledNow();
        // The frame test makes a wait of zero seconds last until the next frame.
        return Time::Frame() > sinceFrame && now + kSlackSeconds >= due;
    }

    Routine routine;
    std::coroutine_handle<> next;  ///< The innermost of the routines that it awaits.
    const Wait* wait = nullptr;    ///< Lives in that routine's frame.
};

struct Scheduler::Call : Owned {
    using Owned::Owned;

    std::function<void()> call;
    std::optional<float> interval;
};

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    // `current` is set while Resume runs, so a Wait can be awaited only inside a routine that the
    // scheduler is driving.
    Scheduler::Runner& runner = *Scheduler::Get().current;
    runner.next = waiting;
    runner.wait = this;
    runner.sinceFrame = Time::Frame();
    runner.due = (kind == Kind::Scaled ? Time::Now() : Time::UnscaledNow()) + seconds;
}

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

Job Scheduler::Start(const Object* owner, Routine routine) {
    const auto runner = std::make_shared<Runner>(owner, std::move(routine));
    Get().runners.push_back(runner);
    // Runs the first stretch before returning, so the job may be over already when the caller gets
    // it.
    Get().Resume(*runner);
    return Job(runner);
}

void Scheduler::StopRoutines(const Object* owner) {
    StopAllOf(owner, Get().runners);
}

Job Scheduler::After(const Object* owner, float seconds, std::function<void()> call) {
    const auto& entry = Get().calls.emplace_back(std::make_shared<Call>(owner));
    entry->due = Time::Now() + seconds;
    entry->call = std::move(call);
    return Job(entry);
}

Job Scheduler::Every(const Object* owner, float firstSeconds, float intervalSeconds, std::function<void()> call) {
    Job job = After(owner, firstSeconds, std::move(call));
    // Relies on After having just appended its entry at the back.
    Get().calls.back()->interval = intervalSeconds;
    return job;
}

void Scheduler::CancelCalls(const Object* owner) {
    StopAllOf(owner, Get().calls);
}

void Scheduler::Resume(Runner& runner) {
    // A routine may start another while it runs, so the outer runner is put back afterwards.
    Runner* outer = std::exchange(current, &runner);
    runner.next.resume();
    current = outer;
    if (runner.routine.handle.done()) runner.running = false;
}

// The loops below go by index, since a job may start others; those wait for the next pass.
void Scheduler::ResumeDue(bool endOfFrame) {
    for (std::size_t i = 0, count = runners.size(); i < count; ++i) {
        // The runner is a heap object of its own, so this reference holds even if a job makes the
        // vector grow.
        Runner& runner = *runners[i];
        // Liveness comes first, so a condition is not called once its owner is gone.
        if (runner.IsLive() && runner.IsDue(endOfFrame)) Resume(runner);
    }
    std::erase_if(runners, [](const auto& runner) { return !runner->IsLive(); });
}

void Scheduler::RunRoutines() {
    ResumeDue(false);
}

void Scheduler::RunEndOfFrame() {
    ResumeDue(true);
}

void Scheduler::RunCalls() {
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        Call& entry = *calls[i];
        if (!entry.IsLive() || entry.sinceFrame == Time::Frame() || Time::Now() + kSlackSeconds < entry.due) continue;
        // Set before the call, so that a repeating call can stop its own job without being
        // switched on again.
        entry.running = entry.interval.has_value();
        // Counts from the due time, not from now, so delays don't add up: first 1 and interval 0.5
        // fall due at 1, 1.5 and 2. A late entry catches up by one call per pass.
        entry.due += entry.interval.value_or(0);
        entry.call();
    }
    std::erase_if(calls, [](const auto& entry) { return !entry->running; });
}

}  // namespace velliora
