/*
 * Creates the gems at the widget's centre, scatters each to a random place around it, then sends
 * them to the gem counter, where they are destroyed.
 */
#include "ui/effects/GemFlight.h"

#include "ui/PanelTools.h"
#include "ui/hud/PanelResourceGem.h"

namespace velliora {

namespace {
constexpr int kGems = 10;
constexpr float kScatterSeconds = 0.5f;
constexpr float kStaggerSeconds = 0.01f;
}  // namespace

void GemFlight::Launch(const Node& from) const {
    const UIManager& ui = *UIManager::instance;
    const Vec3 start = from.Get<Rect>()->WorldCenter();
    const Vec3 counter = ui._UIPanelResourceGem->txtGem->GetRect().WorldCenter();
    for (int i = 0; i < kGems; ++i) {
        Node* gem = Instantiate("FlyingGem", ui.node);
        gem->SetWorldPosition(start);
        const Vec3 scatter{Random::Range(-spread, spread), Random::Range(-spread, spread), 0};
        // Each gem leaves 0.01 s after the one before, the tenth after 0.09 s. The time home is
        // copied into the callback, which therefore does not need this object to live on.
        Tween(gem)
            .MoveWorld(start + scatter, kScatterSeconds)
            .Delay(static_cast<float>(i) * kStaggerSeconds)
            .OnComplete([gem, counter, seconds = homeSeconds] {
                Tween(gem).MoveWorld(counter, seconds).With(Ease::InQuad).OnComplete([gem] { gem->Destroy(); });
            });
    }
}

}  // namespace velliora
