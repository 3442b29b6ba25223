/*
 * Each step reads one staff kind's tip total from the player's data, hides both money objects when
 * it is zero or less, and otherwise scales the 3D one to match.
 */
#include "world/props/Tip.h"

#include "engine/scene/Scripting.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(Tip);

namespace {

constexpr float kFullPile = 10000;
constexpr float kNarrowestPile = 0.6f;

int TipsOf(TipType type) {
    const PlayerData& player = ProfileManager::PlayerData();
    switch (type) {
        case TipType::Receptionist: return player.GetTipReception();
        case TipType::Waiter: return player.GetTipWaiter();
        case TipType::Chef: return player.GetTipChef();
        case TipType::Cleaner: return player.GetTipCleaner();
    }
    return 0;
}

}  // namespace

void Tip::Bind(FieldReader& field) {
    field("type", type);
    field("canvasMoney", canvasMoney);
    field("obj3DMoney", obj3DMoney);
}

void Tip::Step() {
    const int tips = TipsOf(type);
    canvasMoney->SetActive(tips > 0);
    obj3DMoney->SetActive(tips > 0);
    if (tips <= 0) return;

    // Tips of 2500 give a height of 0.25 and a width of 0.6 + 0.4 * 0.25 = 0.7; from 10000 up both
    // stay at 1.
    const float height = Clamp01(static_cast<float>(tips) / kFullPile);
    const float width = Lerp(kNarrowestPile, 1.0f, height);
    obj3DMoney->SetScale({width, height, width});
}

}  // namespace velliora
