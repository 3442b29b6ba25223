/*
 * Offers to keep the staff awake for the price of an ad or a ticket. Both buttons hand the same
 * AdReward from StayAwake to AdPayment, so what is granted does not depend on how it was paid for.
 */
#include "ui/panels/PanelSkipSleepAds.h"

#include "ui/AdPayment.h"
#include "ui/PanelTools.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(PanelSkipSleepAds);

void PanelSkipSleepAds::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("btnAds", btnAds);
    field("btnTicket", btnTicket);
    field("btnClose", btnClose);
}

void PanelSkipSleepAds::OnCreate() {
    UIPanel::OnCreate();
    btnAds->clicked.Connect(this, &PanelSkipSleepAds::OnSKipAds);
    btnTicket->clicked.Connect(this, &PanelSkipSleepAds::OnSkipTicket);
    btnClose->clicked.Connect(this, &PanelSkipSleepAds::OnClose);
}

void PanelSkipSleepAds::OnShown() {
    SetShown(btnTicket, AdPayment::HasTicket());
}

// The grant captures nothing and so does not need the panel, while the closing step uses it and is
// therefore passed along with this. Without a GameManager no flag is set.
AdReward PanelSkipSleepAds::StayAwake() {
    const auto grant = [] {
        if (GameManager::instance) GameManager::instance->IsSkipSleep = true;
    };
    return {grant, this, [this] { OnClose(); }};
}

void PanelSkipSleepAds::OnSKipAds() {
    AdPayment::ByAd(WatchVideoRewardType::SkipSleep, StayAwake());
}

void PanelSkipSleepAds::OnSkipTicket() {
    AdPayment::ByTicket(StayAwake());
}

void PanelSkipSleepAds::OnClose() {
    UIManager::instance->ClosePanelSkipSleepAds();
}

}  // namespace velliora
