/*
 * Fills one panel in two modes, both entered through Open, which sets the kind, the pictures and
 * which block shows. In sale mode ShowDetail sets the price once, and OnSale takes the item out of
 * storage and pays that price as research value. In cooldown mode Step calls ShowCooldown each
 * frame while that block is active, so the time, the gem price and the pay button follow the
 * warehouse. Both modes share price and materialType, so a button acts on what was shown last.
 */
#include "warehouse/panels/WareHouseDetailPanel.h"

#include "engine/ui/Group.h"
#include "foundation/numbers/TimeUtil.h"
#include "progression/research/ResearchManager.h"
#include "services/analytics/TovelAnalyticsManager.h"
#include "ui/PanelTools.h"
#include "warehouse/WareHouseManager.h"
#include "warehouse/panels/PanelWareHouse.h"
#include "warehouse/panels/WareHouseSlotMaterial.h"
#include "world/director/GameManager.h"

namespace velliora {

namespace {
constexpr int kLevelText = 27;
constexpr float kFadeSeconds = 0.25f;
}  // namespace

REGISTER_BEHAVIOUR(WareHouseDetailPanel);

void WareHouseDetailPanel::Bind(FieldReader& field) {
    field("txtTitle", txtTitle);
    field("txtPrice", txtPrice);
    field("txtTimeCreateCoolDown", txtTimeCreateCoolDown);
    field("txtCoolDownPrice", txtCoolDownPrice);
    field("imgIcon", imgIcon);
    field("imgIconType", imgIconType);
    field("btnSale", btnSale);
    field("btnGemPay", btnGemPay);
    field("bgCanvas", bgCanvas);
    field("objCreateCoolDown", objCreateCoolDown);
    field("objTimeCoolDownWrap", objTimeCoolDownWrap);
    field.Required("badges", badges);
}

void WareHouseDetailPanel::OnCreate() {
    btnSale->clicked.Connect(this, &WareHouseDetailPanel::OnSale);
    btnGemPay->clicked.Connect(this, &WareHouseDetailPanel::OnPayGem);
}

void WareHouseDetailPanel::Open(WareHouseMaterialType type, const std::string& icon, bool isCooldown) {
    materialType = type;
    imgIcon->SetSprite(icon);
    // The kind's number is the index, and at() throws if badges is too short for it.
    imgIconType->SetSprite(badges.at(static_cast<std::size_t>(type)));
    SetShown(objCreateCoolDown, isCooldown);
    SetShown(btnSale, !isCooldown);
    node->SetActive(true);
    // A closing fade still under way would end by deactivating the node, so it is stopped before
    // the new one starts from alpha 0.
    fade.Stop();
    bgCanvas->SetAlpha(0);
    fade = Tween(bgCanvas).Fade(1, kFadeSeconds);
}

// The slot must hold an item, as myMaterial is null in an empty one.
void WareHouseDetailPanel::ShowDetail(WareHouseSlotMaterial& slot) {
    const WareHouseMaterial& material = *slot.myMaterial;
    Open(material.wareHouseMaterialType, material.icon, false);
    currentWareHouseSlot = &slot;
    price = material.priceSale;
    txtTitle->SetText(
        FormatText("{0} ({1} {2})", EnumName(materialType), GameText::GetTextByID(kLevelText), slot.Level()));
    txtPrice->SetText("+" + ToText(price));
    btnSale->SetInteractable(true);
}

void WareHouseDetailPanel::ShowDetailCreateMaterial(WareHouseMaterialType type, const std::string& icon) {
    Open(type, icon, true);
    txtTitle->SetText(EnumName(type));
    ShowCooldown();
}

void WareHouseDetailPanel::CloseDetail() {
    // The node stays active during the fade, and a second tap would sell the same slot again.
    // ShowDetail enables the button for the next item.
    btnSale->SetInteractable(false);
    fade.Stop();
    fade = Tween(bgCanvas).Fade(0, kFadeSeconds).OnComplete([this] { node->SetActive(false); });
}

void WareHouseDetailPanel::Step() {
    if (objCreateCoolDown->IsActive()) ShowCooldown();
}

void WareHouseDetailPanel::ShowCooldown() {
    const WareHouseManager& warehouse = WareHouse();
    // Any count but 0 means that the wait is over, so the block hides, and Step then stops calling
    // this.
    if (warehouse.GetCountCreate(materialType) != 0) return SetShown(objCreateCoolDown, false);
    const double left = warehouse.GetCooldownLeft(materialType);
    SetShown(objTimeCoolDownWrap, left > 0);
    // Read anew on each call, since OnPayGem charges this very number.
    price = warehouse.GetSkipPrice(materialType);
    txtTimeCreateCoolDown->SetText(TimeUtil::TimeToString(static_cast<float>(left)));
    txtCoolDownPrice->SetText(ToText(price));
    btnGemPay->SetInteractable(GameManager::instance->IsEnoughGem(price));
}

void WareHouseDetailPanel::OnSale() {
    // Level() must be read before OnDeActivate sets it to 0. CheckDuplicate comes after both, so
    // that it looks at a board without the sold item.
    WareHouse().RemoveWareHouseMaterialSaves(materialType, currentWareHouseSlot->Level());
    currentWareHouseSlot->OnDeActivate();
    node->GetInParents<PanelWareHouse>()->CheckDuplicate();
    PlayerData& player = ProfileManager::PlayerData();
    player.researchManager->AddResearchValue(price);
    // The item is gone from storage already, so its price must not wait for the next save.
    player.SaveData();
    CloseDetail();
}

void WareHouseDetailPanel::OnPayGem() {
    if (!GameManager::instance->IsEnoughGem(price)) return;
    WareHouse().ResetCountCreate(materialType);
    PlayerData& player = ProfileManager::PlayerData();
    player.ConsumeGem(price);
    player.SaveData();
    TovelAnalyticsManager::instance->TrackEventWareHouse(WareHouseAction::UseGem_SkipTime);
    TovelAnalyticsManager::instance->TrackEventGem(GemAction::Spend_WareHouse_SkipBlockTime, price);
    node->SetActive(false);
}

}  // namespace velliora
