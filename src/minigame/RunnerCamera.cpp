#include "engine/gfx/Camera.h"
#include "engine/scene/Scripting.h"

namespace velliora::minigame {
namespace {

constexpr float kSmoothSeconds = 0.25f;

/// Keeps its camera aimed at the middle of the room while all of it fits, and leans after the runner as the view
/// narrows.
class RunnerCamera : public Behaviour {
public:
    void Bind(FieldReader& field) override {
        field("runner", runner);
        field("centre", centre);
        field("distance", distance);
        field("followBelow", followBelow);
        field("restAbove", restAbove);
    }
    void OnCreate() override { focus = WantedFocus(); }
    void LateStep() override {
        focus = SmoothDamp(focus, WantedFocus(), velocity, kSmoothSeconds, Time::Delta());
        node->SetWorldPosition(focus - node->Forward() * distance);
    }

private:
    Vec3 WantedFocus() const {
        const float share = (restAbove - node->Get<Camera>()->fieldOfView) / (restAbove - followBelow);
        return Lerp(centre, runner->WorldPosition(), share);
    }

    Ref<Node> runner;
    Vec3 centre{0};
    float distance = 30;
    float followBelow = 30, restAbove = 60;  ///< Fields of view.
    Vec3 focus{0}, velocity{0};
};

REGISTER_BEHAVIOUR(RunnerCamera);

}  // namespace
}  // namespace velliora::minigame
