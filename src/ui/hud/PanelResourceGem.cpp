/*
 * Writes the player's gem count into the HUD and opens the shop from two buttons: the one on its
 * own node shows the shop panel, while goToGemOffers goes straight to the gem page. The Refresh it
 * overrides comes down to UpdateGem.
 */
#include "ui/hud/PanelResourceGem.h"

#include "shop/OfferData.h"
#include "ui/PanelTools.h"
#include "ui/hud/Counters.h"

namespace velliora {

REGISTER_BEHAVIOUR(PanelResourceGem);

void PanelResourceGem::Bind(FieldReader& field) {
    field("txtGem", txtGem);
    field("goToGemOffers", goToGemOffers);
}

void PanelResourceGem::OnCreate() {
    instance = this;
}

void PanelResourceGem::OnFirstFrame() {
    node->Get<Button>()->clicked.Connect(this, [] { UIManager::instance->ShowPanelShop(); });
    goToGemOffers->clicked.Connect(this, &PanelResourceGem::GotoGemOffer);
    HudCounter::OnFirstFrame();
}

void PanelResourceGem::UpdateGem() {
    ShowCount(*txtGem, ToText(ProfileManager::PlayerData().GetGem()));
}

void PanelResourceGem::GotoGemOffer() {
    UIManager::instance->GotoShopPage(TabName::Gems);
}

}  // namespace velliora
