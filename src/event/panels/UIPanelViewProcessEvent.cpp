/*
 * Fills a summary of the event, one slot at a time, from totals that the event manager and the
 * player's quest save already hold. A slot's first frame calls the virtual InitData, whose
 * overrides pass the common texts to Fill and then set their own extra ones. Nothing refreshes a
 * slot afterwards, so later changes to the totals do not reach it.
 */
#include "event/panels/UIPanelViewProcessEvent.h"

#include "event/ChristmasEventManager.h"
#include "foundation/profile/QuestSave.h"
#include "ui/PanelTools.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIPanelViewProcessEvent);
REGISTER_BEHAVIOUR(UIViewProcessCSSlot);
REGISTER_BEHAVIOUR(UIViewProcessQuestSlot);
REGISTER_BEHAVIOUR(UIViewProcessTotalEarnSlot);
REGISTER_BEHAVIOUR(UIViewProcessNegotiationSlot);
REGISTER_BEHAVIOUR(UIViewProcessStarSlot);

void UIPanelViewProcessEvent::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("btnConfirm", btnConfirm);
}

void UIPanelViewProcessEvent::OnCreate() {
    UIPanel::OnCreate();
    btnConfirm->clicked.Connect(this, [] { UIManager::instance->ClosePanelViewProcess(); });
}

void UIViewProcessSlot::Bind(FieldReader& field) {
    field("txtTile", txtTile);
    field("txtType", txtType);
    // The amount may be absent from a layout, but Fill uses it unchecked. A slot whose InitData
    // calls Fill therefore needs it.
    field.Optional("txtAmount", txtAmount);
}

void UIViewProcessSlot::Fill(std::string_view title, std::string_view unit, std::string_view amount) {
    txtTile->SetText(title);
    txtType->SetText(unit);
    txtAmount->SetText(amount);
}

void UIViewProcessCSSlot::Bind(FieldReader& field) {
    UIViewProcessSlot::Bind(field);
    field("txtVipCount", txtVipCount);
    field("txtNormalCount", txtNormalCount);
}

void UIViewProcessCSSlot::InitData() {
    const std::string served = ToText(ChristmasEvent().totalCustomer);
    Fill("TOTAL TIMES SERVICE", "CUSTOMERS", served);
    txtVipCount->SetText(ToText(0));
    txtNormalCount->SetText(served);
}

void UIViewProcessQuestSlot::Bind(FieldReader& field) {
    UIViewProcessSlot::Bind(field);
    field("txtCashEarn", txtCashEarn);
    field("txtGemEarn", txtGemEarn);
}

void UIViewProcessQuestSlot::InitData() {
    const ChristmasEventManager& event = ChristmasEvent();
    // The quest count comes from the profile, under the event's map level, whereas cash and gems
    // are the event manager's own totals.
    const QuestManager& quests = ProfileManager::PlayerData().QuestSave->GetQuestManager(event.GetRequireMapLevel());
    Fill("TOTAL QUEST", "QUEST", ToText(std::ssize(quests.claimedID)) + "Quests");
    txtCashEarn->SetText(BigNumber(event.cashEarned).ToString());
    txtGemEarn->SetText(ToText(event.gemEarned));
}

void UIViewProcessTotalEarnSlot::Bind(FieldReader& field) {
    UIViewProcessSlot::Bind(field);
    field("txtVip", txtVip);
    field("txtNormal", txtNormal);
}

void UIViewProcessTotalEarnSlot::InitData() {
    // BigNumber shortens large sums: 12500 becomes "12.50K".
    const std::string earned = BigNumber(ChristmasEvent().cashEarned).ToString();
    Fill("TOTAL EARN", "CASH", earned);
    txtVip->SetText(BigNumber().ToString());
    txtNormal->SetText(earned);
}

}  // namespace velliora
