/*
 * Lays the stored materials out on a grid and refreshes the energy and chest counters in each
 * Step. It works with two lists of equal length, the cells and the slot items, and reuses the
 * slots instead of creating new ones. OnOpen clears the board and fills it 0.1 seconds later.
 * After that AddMaterial changes the board and the WareHouseManager together, while MergeUpdate
 * brings on stored items that had no room. Laying out and adding both end by choosing the hint
 * pair anew.
 */
#include "warehouse/panels/PanelWareHouse.h"

#include <algorithm>

#include "foundation/numbers/TimeUtil.h"
#include "ui/PanelTools.h"
#include "ui/effects/UIButtonEffect.h"
#include "warehouse/WareHouseManager.h"
#include "warehouse/panels/WareHouseDetailPanel.h"
#include "warehouse/panels/WareHouseEffects.h"
#include "warehouse/panels/WareHouseOpenChestPanel.h"
#include "warehouse/panels/WareHouseSlotMaterial.h"
#include "warehouse/panels/WareHouseWatchVideoPanel.h"

namespace velliora {

namespace {
constexpr std::size_t kCellsPerRow = 6;
constexpr float kLayOutDelaySeconds = 0.1f;
constexpr float kBurstSeconds = 1;
}  // namespace

REGISTER_BEHAVIOUR(PanelWareHouse);

void PanelWareHouse::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("wareHouseSlotMaterials", wareHouseSlotMaterials);
    field("wareHouseMergePoints", wareHouseMergePoints);
    field("wareHouseDetailPanel", wareHouseDetailPanel);
    field("completePanel", completePanel);
    field("wareHouseOpenChestPanel", wareHouseOpenChestPanel);
    field("wareHouseWatchVideoPanel", wareHouseWatchVideoPanel);
    field("wareHouseFaildEffect", wareHouseFaildEffect);
    field("txtEnergyCount", txtEnergyCount);
    field("txtTimeEnergyCoolDown", txtTimeEnergyCoolDown);
    field("txtWareHouseChestCount", txtWareHouseChestCount);
    field("btnExit", btnExit);
    field("btnAddEnergy", btnAddEnergy);
    field("btnShowOpenChestPanel", btnShowOpenChestPanel);
    field.Required("objMergeEffect", objMergeEffect);
    field("wareHouseEffectParent", wareHouseEffectParent);
    field("chestEffect", chestEffect);
    field("noticeEffect", noticeEffect);
    // InitData pairs cell i with slot i, so a shorter slot list would be read past its end.
    if (wareHouseSlotMaterials.size() != wareHouseMergePoints.size()) field.Source().Fail("each cell needs one item");
}

void PanelWareHouse::OnCreate() {
    UIPanel::OnCreate();
    btnExit->clicked.Connect(this, &PanelWareHouse::Close);
    btnAddEnergy->clicked.Connect(this, &PanelWareHouse::AddEnergy);
    btnShowOpenChestPanel->clicked.Connect(this, &PanelWareHouse::ShowOpenChest);
    for (std::size_t i = 0; i < wareHouseMergePoints.size(); ++i) {
        WareHouseMergePoint& point = *wareHouseMergePoints[i];
        // Makes a checkerboard: a cell takes the opposite colour of the one before it, except at
        // the start of a row, where it repeats it. Cell 5 is the opposite of cell 0 and cell 6
        // copies cell 5, so cell 6 differs from cell 0 above it. Cell 0 keeps the colour it came
        // with.
        if (i > 0) point.colorDark = wareHouseMergePoints[i - 1]->colorDark != (i % kCellsPerRow != 0);
        point.ChangeColor();
    }
}

void PanelWareHouse::OnOpen() {
    SetShown(completePanel, false);
    SetShown(wareHouseDetailPanel, false);
    SetShown(wareHouseOpenChestPanel, false);
    SetShown(wareHouseFaildEffect, false);
    // Bare until it is laid out, so that no item is picked up and then changes under the finger.
    InitData({});
    // The list is fetched when the delay ends, not when the panel opens, so the layout shows the
    // items held at that moment.
    After(kLayOutDelaySeconds, [this] { InitData(WareHouse().GetListMaterialsSaver()); });
}

void PanelWareHouse::Close() {
    UIManager::instance->ClosePanelWareHouse();
}

void PanelWareHouse::AddEnergy() {
    SetShown(wareHouseWatchVideoPanel, true);
}

void PanelWareHouse::ShowOpenChest() {
    wareHouseOpenChestPanel->InitData();
    SetShown(wareHouseOpenChestPanel, true);
}

void PanelWareHouse::Step() {
    const WareHouseManager& warehouse = WareHouse();
    txtWareHouseChestCount->SetText(ToText(warehouse.wareHouseChest));
    txtEnergyCount->SetText(ToText(warehouse.currentEnergy));
    SetShown(txtTimeEnergyCoolDown, warehouse.timeRemaining > 0);
    txtTimeEnergyCoolDown->SetText(TimeUtil::RemainTimeToString4(warehouse.timeRemaining));

    const bool hasChest = warehouse.IsHaveEnoughChest(1);
    SetShown(noticeEffect, hasChest);
    if (!hasChest) return;
    chestEffect->OnActive();
    noticeEffect->OnActive();
}

void PanelWareHouse::InitData(const std::vector<WareHouseMaterialSave>& saves) {
    for (std::size_t i = 0; i < wareHouseMergePoints.size(); ++i) {
        // Place may have put a slot on another cell, so each one returns to the cell of its own
        // index before it is switched off. A slot left active would count as taken when the items
        // are placed.
        wareHouseSlotMaterials[i]->ChangePoint(*wareHouseMergePoints[i]);
        wareHouseSlotMaterials[i]->OnDeActivate();
    }
    for (const WareHouseMaterialSave& item : saves) {
        // Once one item finds no room, the rest would not either. As the stored list is sorted
        // from the highest level down, the lowest ones are left out; they stay in the manager.
        if (!Place(item)) break;
    }
    CheckDuplicate();
}

bool PanelWareHouse::Place(const WareHouseMaterialSave& item) {
    const auto point = std::ranges::find_if(wareHouseMergePoints, [](const auto& cell) { return cell->able; });
    // The cell and the slot are searched for separately, so their indexes may differ after a
    // while. Both must be free, or nothing is touched.
    const auto slot = std::ranges::find_if(wareHouseSlotMaterials, [](const auto& spare) { return !spare->activate; });
    if (point == wareHouseMergePoints.end() || slot == wareHouseSlotMaterials.end()) return false;
    (*slot)->ChangePoint(**point);
    (*slot)->InitData(item.wareHouseMaterialType, item.level);
    (*slot)->PopUp();
    return true;
}

void PanelWareHouse::AddMaterial(WareHouseMaterialType type, const Callback& createCompleted,
                                 const Callback& createFaild) {
    // The board is tried first, so a full one leaves the stored list unchanged and only
    // createFaild runs. On success the item is stored before createCompleted, so that the callback
    // already finds it in the manager.
    if (!Place({type, 1})) return createFaild();
    WareHouse().AddWareHouseMaterialSaves(type, 1);
    createCompleted();
    CheckDuplicate();
}

void PanelWareHouse::MergeUpdate() {
    const auto& saves = WareHouse().GetListMaterialsSaver();
    // With 36 cells and 38 stored items, a merge leaves 37 stored and 35 on the board, so one more
    // is brought on. This has to follow the freeing of a cell, since Place does nothing on a full
    // board.
    if (saves.size() > wareHouseMergePoints.size()) Place(saves.back());
}

void PanelWareHouse::CheckDuplicate() {
    const auto& slots = wareHouseSlotMaterials;
    // Old hints go first, so that no more than one pair pulses and none does when nothing matches.
    for (const auto& slot : slots) slot->OffHint();
    for (auto first = slots.begin(); first != slots.end(); ++first) {
        // Only later slots are searched, which keeps a slot from matching itself. For items A, B,
        // C, B, A the two A's are chosen, because the first slot with any partner wins.
        const auto second =
            std::find_if(first + 1, slots.end(), [&](const auto& other) { return IsMatchMaterial(**first, *other); });
        if (second == slots.end()) continue;
        Log::Info("{}", EnumName((*first)->myMaterial->wareHouseMaterialType));
        (*first)->OnHint();
        (*second)->OnHint();
        return;
    }
}

// A slot without a material must match nothing: two null pointers are equal, and CheckDuplicate
// would go on to read a kind through one.
bool PanelWareHouse::IsMatchMaterial(const WareHouseSlotMaterial& a, const WareHouseSlotMaterial& b) {
    // The catalogue has one entry for each kind and level.
    return a.myMaterial && a.myMaterial == b.myMaterial;
}

void PanelWareHouse::ShowDetail(WareHouseSlotMaterial& slot) {
    wareHouseDetailPanel->ShowDetail(slot);
}

void PanelWareHouse::ShowDetailCreateMaterial(WareHouseMaterialType type, const std::string& icon) {
    wareHouseDetailPanel->ShowDetailCreateMaterial(type, icon);
}

void PanelWareHouse::CloseDetail() {
    wareHouseDetailPanel->CloseDetail();
}

void PanelWareHouse::CreateFailEffect(const std::string& text) {
    wareHouseFaildEffect->ChangeFail(text);
}

Node* PanelWareHouse::MergeEffect() {
    Node* burst = Instantiate(objMergeEffect, wareHouseEffectParent);
    // The node is gone after one second, so the caller may place it at once but must not keep the
    // pointer.
    After(kBurstSeconds, WhileAlive(burst, [burst] { burst->Destroy(); }));
    return burst;
}

void PanelWareHouse::OnCompleteMaterial(Vec3 startPoint) {
    SetShown(completePanel, true);
    completePanel->PrepareAnim(startPoint, chestEffect->node->WorldPosition());
}

}  // namespace velliora
