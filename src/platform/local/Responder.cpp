/*
 * Holds answers back until a later frame, even with no delay, and runs them in the order posted.
 */
#include "platform/local/Responder.h"

#include <utility>

#include "engine/time/Time.h"

namespace velliora::platform {

void Responder::Post(float delaySeconds, std::function<void()> answer) {
    pending.push_back({Time::Frame(), Time::UnscaledNow() + delaySeconds, std::move(answer)});
}

void Responder::LateStep() {
    std::vector<Pending> due;
    for (Pending& entry : std::exchange(pending, {})) {
        const bool isDue = entry.postedFrame < Time::Frame() && entry.dueTime <= Time::UnscaledNow();
        (isDue ? due : pending).push_back(std::move(entry));
    }
    // Runs after the sorting, so an answer may post another without disturbing the loop above.
    for (const Pending& entry : due) entry.answer();
}

}  // namespace velliora::platform
