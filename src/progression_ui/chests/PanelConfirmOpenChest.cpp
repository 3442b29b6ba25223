/*
 * Asks the player to confirm buying a chest with gems. LoadConfirm stores the price and the type
 * of chest, and these are what Confirm later charges and opens, so it must run before the panel is
 * used. Confirming closes the panel, takes the gems, opens the box and reports the spending;
 * cancelling just closes it.
 */
#include "progression_ui/chests/PanelConfirmOpenChest.h"

#include "progression/chests/BoxManager.h"
#include "services/analytics/TovelAnalyticsManager.h"
#include "ui/PanelTools.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(PanelConfirmOpenChest);

void PanelConfirmOpenChest::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("icon", icon);
    field("title", title);
    field("priceText", priceText);
    field("desText", desText);
    field("confirmButton", confirmButton);
    field("cancelButton", cancelButton);
    field("objTween", objTween);
}

void PanelConfirmOpenChest::OnCreate() {
    UIPanel::OnCreate();
    OnTap(confirmButton, SoundID::BUTTON_CLICK, this, &PanelConfirmOpenChest::Confirm);
    OnTap(cancelButton, SoundID::BUTTON_CLICK, this, &PanelConfirmOpenChest::Cancel);
}

void PanelConfirmOpenChest::LoadConfirm(const std::string& iconSprite, const std::string& offerName, int price,
                                        ItemType itemType) {
    chestPrice = price;
    toOpenType = itemType;
    title->SetText(offerName);
    icon->SetSprite(iconSprite);
    priceText->SetText(ToText(price));
    // GetBoxInfo may give null, in which case the description is cleared so that no earlier
    // offer's card count remains.
    const BoxInfo* chest = ProfileManager::PlayerData().boxManager->GetBoxInfo(itemType);
    desText->SetText(chest ? ToText(chest->cardEarnAmount) + " Cards" : "");
    UIManager::instance->effectTweener.ShakeObj(objTween);
}

bool PanelConfirmOpenChest::IsAffordable() const {
    return GameManager::instance->IsEnoughGem(chestPrice);
}

void PanelConfirmOpenChest::Step() {
    // Checked each frame, so the button follows the gem balance while the panel is open.
    confirmButton->SetInteractable(IsAffordable());
}

void PanelConfirmOpenChest::Confirm() {
    // The button's state dates from the last Step; this check uses the balance at the moment of
    // the tap, before anything is spent.
    if (!IsAffordable()) return;
    UIManager::instance->CloseConfirmPanel();
    // Charges the stored price, the same number that was shown, tested and is reported below.
    ProfileManager::PlayerData().ConsumeGem(chestPrice);
    ProfileManager::PlayerData().boxManager->OpenBox(toOpenType);
    TovelAnalyticsManager::instance->TrackEventGem(GemAction::Spend_OpenBox, chestPrice);
}

void PanelConfirmOpenChest::Cancel() {
    UIManager::instance->CloseConfirmPanel();
}

}  // namespace velliora
