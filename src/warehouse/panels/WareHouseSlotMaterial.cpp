/*
 * Lets items be tapped, moved, swapped and merged on the board. A cell is able when the item on it
 * is not activate; SetHolding sets both together, while moves leave the cells' flags to their
 * callers. An empty item takes no hits, so a drop there reaches the cell, which takes the item in;
 * a drop on a held item merges or swaps. The node jumps to its cell at once, and the glide is left
 * to the picture.
 */
#include "warehouse/panels/WareHouseSlotMaterial.h"

#include "engine/ui/Group.h"
#include "ui/PanelTools.h"
#include "warehouse/WareHouseManager.h"
#include "warehouse/panels/PanelWareHouse.h"

namespace velliora {

namespace {

constexpr float kMergePunch = 0.5f;
constexpr float kHintPunch = 0.1f;
constexpr float kPunchSeconds = 0.25f;
constexpr float kFirstHintSeconds = 0.1f;
constexpr float kHintIntervalSeconds = 1;
constexpr float kLiftedScale = 1.25f;
constexpr float kGlideSeconds = 0.14f;
constexpr float kPopUpSeconds = 0.25f;

/// Null unless an item is what was dropped.
WareHouseSlotMaterial* DroppedItem(const PointerEvent& event) {
    auto* item = event.dragged->Get<WareHouseSlotMaterial>();
    return item && item->activate ? item : nullptr;
}

}  // namespace

REGISTER_BEHAVIOUR(WareHouseMergePoint);
REGISTER_BEHAVIOUR(WareHouseSlotMaterial);

void WareHouseMergePoint::Bind(FieldReader& field) {
    field("mergeBGColor1", mergeBGColor1);
    field("mergeBGColor2", mergeBGColor2);
    field("imgBG", imgBG);
    field("colorDark", colorDark);
}

void WareHouseMergePoint::ChangeColor() {
    imgBG->SetColor(colorDark ? mergeBGColor2 : mergeBGColor1);
}

void WareHouseMergePoint::OnDrop(const PointerEvent& event) {
    WareHouseSlotMaterial* item = DroppedItem(event);
    if (!item || !able) return;
    // currentPoint is still the old cell here; after GlideTo it is this one, and the old cell
    // would stay occupied. An item dropped on its own cell is turned away above, as that cell is
    // not able, and OnEndDrag takes it back.
    item->currentPoint->able = true;
    item->GlideTo(*this);
    able = false;
}

void WareHouseSlotMaterial::Bind(FieldReader& field) {
    field("canvasGroup", canvasGroup);
    field("picture", picture);
    field("imgIcon", imgIcon);
    field("txtLevel", txtLevel);
}

void WareHouseSlotMaterial::OnCreate() {
    wareHousePanel = node->GetInParents<PanelWareHouse>();
    // One timer serves all hints: each tick looks at onHint, so OnHint and OffHint need only set
    // the flag.
    Every(kFirstHintSeconds, kHintIntervalSeconds, [this] {
        if (onHint) Tween(imgIcon).PunchScale(kHintPunch, kPunchSeconds);
    });
}

bool WareHouseSlotMaterial::IsCheckMaxLevel() const {
    return myMaterial && WareHouse().IsMaxLevel(myMaterial->wareHouseMaterialType, level);
}

// The item must have a currentPoint by now, since SetHolding writes to it, and the catalogue must
// know this type and level.
void WareHouseSlotMaterial::InitData(WareHouseMaterialType type, int newLevel) {
    myMaterial = ProfileManager::Config().wareHouseDataConfig->GetWareHouseMaterial(type, newLevel);
    level = newLevel;
    imgIcon->SetSprite(myMaterial->icon);
    txtLevel->SetText(ToText(level));
    OnActivate();
}

void WareHouseSlotMaterial::OnActivate() {
    SetHolding(true);
}

void WareHouseSlotMaterial::OnDeActivate() {
    myMaterial = nullptr;
    level = 0;
    SetHolding(false);
}

void WareHouseSlotMaterial::SetHolding(bool isHolding) {
    activate = isHolding;
    currentPoint->able = !isHolding;
    canvasGroup->blocksHits = isHolding;
    picture->SetActive(isHolding);
}

void WareHouseSlotMaterial::Settle() {
    StopTweens(picture);
    picture->SetPosition(Vec3(0));
    picture->SetScale(1);
}

void WareHouseSlotMaterial::PopUp() {
    picture->SetScale(0);
    Tween(picture).Scale(1, kPopUpSeconds).With(Ease::OutBack);
}

void WareHouseSlotMaterial::ChangePoint(WareHouseMergePoint& point) {
    currentPoint = &point;
    node->SetPosition(point.node->Position());
    Settle();
}

void WareHouseSlotMaterial::GlideTo(WareHouseMergePoint& point) {
    // Read before ChangePoint, which resets the picture. An item let go at (120, 40) for a cell at
    // (100, 0) gets its picture at (20, 40), so it does not seem to jump, and glides from there to
    // 0.
    const Vec3 seenAt = node->Position() + picture->Position();
    const Vec3 seenScale = picture->Scale();
    ChangePoint(point);
    picture->SetPosition(seenAt - node->Position());
    picture->SetScale(seenScale);
    Tween(picture).Move(Vec3(0), kGlideSeconds);
    Tween(picture).Scale(1, kGlideSeconds);
}

void WareHouseSlotMaterial::OnSwitchPoint(WareHouseSlotMaterial& other) {
    // Kept because the first GlideTo changes currentPoint. Both cells stay occupied, so neither
    // flag changes.
    WareHouseMergePoint& mine = *currentPoint;
    GlideTo(*other.currentPoint);
    other.GlideTo(mine);
}

void WareHouseSlotMaterial::OnPointerClick(const PointerEvent&) {
    if (activate) wareHousePanel->ShowDetail(*this);
}

void WareHouseSlotMaterial::OnBeginDrag(const PointerEvent&) {
    if (!activate) return;
    node->BringToFront();
    Settle();
    Tween(picture).Scale(kLiftedScale, kGlideSeconds);
    // So that the drop reaches what lies under it.
    canvasGroup->blocksHits = false;
    wareHousePanel->ShowDetail(*this);
}

void WareHouseSlotMaterial::OnDrag(const PointerEvent& event) {
    node->SetPosition(node->Position() + Vec3(event.delta, 0));
}

void WareHouseSlotMaterial::OnEndDrag(const PointerEvent&) {
    // An item that was merged away is empty, and must go on letting hits through. One glide serves
    // each outcome, as currentPoint is the new cell after a move and the old one without.
    canvasGroup->blocksHits = activate;
    GlideTo(*currentPoint);
}

void WareHouseSlotMaterial::OnDrop(const PointerEvent& event) {
    WareHouseSlotMaterial* dragged = DroppedItem(event);
    if (!dragged) return;
    if (PanelWareHouse::IsMatchMaterial(*this, *dragged)) {
        Merge(*dragged);
    } else {
        OnSwitchPoint(*dragged);
    }
}

// The item that was dropped on survives, and the dragged one is emptied. The type is copied first
// because OnDeActivate clears myMaterial, and storage is told the level before it rises: two items
// of level 3 are reported as 3, and then this one becomes 4.
void WareHouseSlotMaterial::Merge(WareHouseSlotMaterial& dragged) {
    const WareHouseMaterialType type = myMaterial->wareHouseMaterialType;
    WareHouse().MergeMaterials(type, level);
    dragged.OnDeActivate();

    node->BringToFront();
    wareHousePanel->MergeEffect()->SetWorldPosition(node->WorldPosition());
    Tween(imgIcon).PunchScale(kMergePunch, kPunchSeconds);
    ++level;
    if (IsCheckMaxLevel()) {
        wareHousePanel->OnCompleteMaterial(node->WorldPosition());
        // The detail panel still shows the dragged item, as OnBeginDrag left it, and that one can
        // no longer be sold.
        wareHousePanel->CloseDetail();
        OnDeActivate();
    } else {
        InitData(type, level);
        wareHousePanel->ShowDetail(*this);
    }
    // Comes last, so that it sees both items as the merge leaves them.
    wareHousePanel->CheckDuplicate();
}

}  // namespace velliora
