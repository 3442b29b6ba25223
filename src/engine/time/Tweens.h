#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/time/Tween.h"

namespace velliora {

struct TweenState : JobState {
    const Object* target = nullptr;
    Lifeline life;
    std::function<Tweening::Apply()> begin;
    Tweening::Apply apply;
    std::function<void()> onComplete;
    float seconds = 0;
    float elapsed = 0;  ///< Negative during the delay.
    int passes = 1;
    Ease ease = Ease::OutQuad;
    bool backAndForth = false;
    bool unscaled = false;
    bool isSwing = false;  ///< A punch or a shake.
};

/// Steps the running tweens.
class Tweens : public Ambient<Tweens> {
public:
    void Add(std::shared_ptr<TweenState> tween) { all.push_back(std::move(tween)); }
    void Stop(const Object* target);
    /// Starts a punch or a shake, after putting the target's earlier ones back where they began.
    Tweening Swing(const Object* target, float seconds, std::function<Tweening::Apply()> begin);
    void Step();

private:
    std::vector<std::shared_ptr<TweenState>> all;
};

}  // namespace velliora
