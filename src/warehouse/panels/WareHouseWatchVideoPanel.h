#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora {

class Button;
class Text;
struct AdReward;

/// Sells a refill of the warehouse's energy, for an ad, a ticket or gems.
class WareHouseWatchVideoPanel : public Behaviour {
public:
    void WatchVideo();
    void SkipByTicket();
    void SkipByGem();
    void AddEnergy();
    void Close();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void Step() override;

private:
    AdReward Refill();

    Ref<Button> btnWatch, btnTicket, btnGem, btnClose;
    Ref<Text> txtGemPrice, txtAmount;
    int GemPrice = 20;
};

}  // namespace velliora
