/*
 * Offers a store review. OnRate records that the player chose to rate, asks for the review and
 * closes the panel; the close button leaves without recording anything.
 */
#include "ui/panels/PanelRate.h"

#include "services/review/AppReviewManager.h"
#include "ui/PanelTools.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(PanelRate);

void PanelRate::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("closeBtn", closeBtn);
    field("btnRate", btnRate);
}

void PanelRate::OnCreate() {
    UIPanel::OnCreate();
    OnTap(btnRate, SoundID::BUTTON_CLICK, this, &PanelRate::OnRate);
    OnTap(closeBtn, SoundID::BUTTON_CLICK, this, &PanelRate::OnClose);
}

void PanelRate::OnShown() {
    // Requested as soon as the panel appears, so the review info has time to arrive before the tap
    // that needs it.
    AppReviewManager::Instance->StartRequestReviewInfo();
}

void PanelRate::OnRate() {
    GameManager::instance->SaveRateGame();
    AppReviewManager::Instance->ShowReview();
    OnClose();
}

void PanelRate::OnClose() {
    UIManager::instance->ClosePanelRate();
}

}  // namespace velliora
