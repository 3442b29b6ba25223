/*
 * Opens chests and then reveals their rewards one after another. Open takes the whole list from
 * OpenWareHouseChests, lays out the slots and starts RevealNext, which leads to FillSlot either
 * directly or through the preview's callback; FillSlot advances index and starts RevealNext again
 * until the list is done. onOpen is true for that whole span and hides the buttons, so that no
 * second batch replaces itemRewards midway.
 */
#include "warehouse/panels/WareHouseOpenChestPanel.h"

#include "engine/animation/Animator.h"
#include "services/analytics/TovelAnalyticsManager.h"
#include "ui/PanelTools.h"
#include "warehouse/WareHouseChests.h"
#include "warehouse/WareHouseManager.h"
#include "warehouse/panels/WareHouseRewardViews.h"

namespace velliora {

namespace {
constexpr std::string_view ANIM_OPEN = "open";
constexpr std::string_view ANIM_OPEN_IDLE = "idle-open";
constexpr int kBatch = 10;
}  // namespace

REGISTER_BEHAVIOUR(WareHouseOpenChestPanel);

void WareHouseOpenChestPanel::Bind(FieldReader& field) {
    field("btnExit", btnExit);
    field("btnOpenX1Chest", btnOpenX1Chest);
    field("btnOpenX10Chest", btnOpenX10Chest);
    field("btnTabToClose", btnTabToClose);
    field("txtChestCount", txtChestCount);
    field("warehouseSlotRewardsX1", warehouseSlotRewardsX1);
    field("onSkip", onSkip);
    field("timeNormal", timeNormal);
    field("slotSpacing", slotSpacing);
    field("valiAnimUI", valiAnimUI);
    field("wareHousePreviewRewardPanel", wareHousePreviewRewardPanel);
    field("objRequire", objRequire);
    field("objChestCount", objChestCount);
}

void WareHouseOpenChestPanel::OnCreate() {
    btnExit->clicked.Connect(this, &WareHouseOpenChestPanel::Exit);
    btnTabToClose->clicked.Connect(this, &WareHouseOpenChestPanel::Exit);
    btnOpenX1Chest->clicked.Connect(this, &WareHouseOpenChestPanel::OpenX1Chest);
    btnOpenX10Chest->clicked.Connect(this, &WareHouseOpenChestPanel::OpenX10Chest);
}

void WareHouseOpenChestPanel::InitData() {
    onOpen = false;
    for (const auto& slot : warehouseSlotRewardsX1) slot->OnTurnOff();
    SetShown(wareHousePreviewRewardPanel, false);
    // Set only here, so it tells whether there was a chest when the panel was prepared.
    SetShown(objRequire, !WareHouse().IsHaveEnoughChest(1));
    valiAnimUI->Restart();
}

void WareHouseOpenChestPanel::Step() {
    ShowButtons();
}

void WareHouseOpenChestPanel::ShowButtons() {
    const int chests = WareHouse().wareHouseChest;
    txtChestCount->SetText(ToText(chests));
    SetShown(objChestCount, !onOpen);
    SetShown(btnExit, !onOpen);
    // With no chest left, this button takes the place of the two that open. From 1 to 9 chests
    // only the single one shows, from 10 on both.
    SetShown(btnTabToClose, !onOpen && chests == 0);
    SetShown(btnOpenX1Chest, !onOpen && chests >= 1);
    SetShown(btnOpenX10Chest, !onOpen && chests >= kBatch);
}

void WareHouseOpenChestPanel::OpenX1Chest() {
    TovelAnalyticsManager::instance->TrackEventWareHouse(WareHouseAction::Open1Box);
    Open(1);
}

void WareHouseOpenChestPanel::OpenX10Chest() {
    TovelAnalyticsManager::instance->TrackEventWareHouse(WareHouseAction::Open10Box);
    Open(kBatch);
}

void WareHouseOpenChestPanel::Open(int count) {
    itemRewards = OpenWareHouseChests(count);
    // CentreSlots relies on this as well, since size() - 1 would wrap round for an empty list.
    if (itemRewards.empty()) return;
    onOpen = true;
    index = 0;
    for (const auto& slot : warehouseSlotRewardsX1) slot->OnTurnOff();
    CentreSlots();
    ShowButtons();
    Start(RevealNext());
}

void WareHouseOpenChestPanel::CentreSlots() {
    // Centres the row on 0: with a spacing of 100, ten rewards run from -450 to 450, and a single
    // one sits at 0. Slots beyond the rewards are placed too, but stay turned off.
    float x = -slotSpacing * static_cast<float>(itemRewards.size() - 1) / 2;
    for (const auto& slot : warehouseSlotRewardsX1) {
        slot->node->SetPosition({x, 0, 0});
        x += slotSpacing;
    }
}

Routine WareHouseOpenChestPanel::RevealNext() {
    valiAnimUI->Play(ANIM_OPEN);
    valiAnimUI->Queue(ANIM_OPEN_IDLE);
    co_await Seconds(timeNormal);
    // There must be a slot for each reward, or at() throws.
    WarehouseSlotReward& slot = *warehouseSlotRewardsX1.at(index);
    SetShown(&slot, true);
    if (onSkip) co_return FillSlot();
    // The preview hides itself after each reward, so it has to be shown again for the next. The
    // slot it flies to is already in place.
    SetShown(wareHousePreviewRewardPanel, true);
    wareHousePreviewRewardPanel->InitPanel(itemRewards[index].spr, slot, [this] { FillSlot(); });
}

void WareHouseOpenChestPanel::FillSlot() {
    warehouseSlotRewardsX1[index]->InitData(itemRewards[index]);
    // After the last of ten rewards index goes from 9 to 10, onOpen turns false, and the next Step
    // brings the buttons back.
    onOpen = ++index < itemRewards.size();
    if (onOpen) Start(RevealNext());
}

void WareHouseOpenChestPanel::Exit() {
    node->SetActive(false);
}

}  // namespace velliora
