#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/core/Object.h"
#include "engine/time/Job.h"
#include "engine/time/Routine.h"

namespace velliora {

/// Runs routines and delayed calls. Behaviours reach it through `Start`, `After` and `Every`; any other object that
/// needs to wait calls it directly. Everything ends with its owner.
class Scheduler : public Ambient<Scheduler> {
public:
    Scheduler();
    ~Scheduler();

    static Job Start(const Object* owner, Routine routine);
    static void StopRoutines(const Object* owner);
    /// On scaled time, and never in the frame in which it was asked for.
    static Job After(const Object* owner, float seconds, std::function<void()> call);
    static Job Every(const Object* owner, float firstSeconds, float intervalSeconds, std::function<void()> call);
    static void CancelCalls(const Object* owner);

    void RunCalls();
    void RunRoutines();
    void RunEndOfFrame();

private:
    friend class Wait;
    struct Runner;
    struct Call;

    void Resume(Runner& runner);
    void ResumeDue(bool endOfFrame);

    std::vector<std::shared_ptr<Runner>> runners;
    std::vector<std::shared_ptr<Call>> calls;
    Runner* current = nullptr;
};

}  // namespace velliora
