/*
 * Moves the tweens on once for each `Step` and drops those that have ended. Stopping one merely
 * clears `running`; the erasing waits for the end of `Step`, so callbacks may stop or start tweens
 * during the loop.
 */
#include "engine/time/Tweens.h"

#include <cmath>

#include "engine/time/Time.h"

namespace velliora {
namespace {

void Advance(TweenState& tween) {
    tween.elapsed += tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (tween.elapsed < 0) return;
    if (!tween.apply) tween.apply = tween.begin();

    const float played = tween.seconds > 0 ? tween.elapsed / tween.seconds : 1;
    // With -1 passes a tween is never over. At 0.6 s of a 0.5 s loop, `played` is 1.2: pass 1,
    // progress 0.2, which runs backwards as 0.8.
    const auto passes = static_cast<float>(tween.seconds > 0 ? tween.passes : 1);
    const bool isOver = passes >= 0 && played >= passes;
    const float pass = isOver ? passes - 1 : std::floor(played);
    const float progress = isOver ? 1 : played - pass;
    const bool isBackwards = tween.backAndForth && std::fmod(pass, 2.0f) == 1;
    tween.apply(Eased(tween.ease, isBackwards ? 1 - progress : progress));

    // `apply` may itself have stopped the tween, and then there is no completion. `running` is
    // cleared first, so the callback finds the tween ended.
    if (!isOver || !std::exchange(tween.running, false)) return;
    if (tween.onComplete && tween.life.IsAlive()) tween.onComplete();
}

/// Puts a punch or a shake back where it began.
void Settle(TweenState& tween) {
    if (tween.running && tween.isSwing && tween.apply && tween.life.IsAlive()) tween.apply(1);
    tween.running = false;
}

}  // namespace

void Tweens::Stop(const Object* target) {
    for (const auto& tween : all) {
        if (tween->target == target) Settle(*tween);
    }
}

Tweening Tweens::Swing(const Object* target, float seconds, std::function<Tweening::Apply()> begin) {
    for (const auto& tween : all) {
        if (tween->target == target && tween->isSwing) Settle(*tween);
    }
    Tweening swing = Tweening::Start(target, seconds, std::move(begin));
    // `Start` has just appended the new state, so it is the last one.
    all.back()->isSwing = true;
    return swing.With(Ease::Linear);
}

void Tweens::Step() {
    // By index: a completion may start more, which wait for the next frame.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        TweenState& tween = *all[i];
        if (!tween.life.IsAlive()) tween.running = false;
        if (tween.running) Advance(tween);
    }
    std::erase_if(all, [](const auto& tween) { return !tween->running; });
}

}  // namespace velliora
