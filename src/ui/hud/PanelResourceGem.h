#pragma once

#include "ui/hud/Counters.h"

namespace velliora {

class Button;
class Text;

/// The HUD's gem counter, which leads to the shop.
class PanelResourceGem : public HudCounter {
public:
    static inline Ref<PanelResourceGem> instance;

    Ref<Text> txtGem;

    void UpdateGem();
    void GotoGemOffer();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void Refresh() override { UpdateGem(); }

    Ref<Button> goToGemOffers;
};

}  // namespace velliora
