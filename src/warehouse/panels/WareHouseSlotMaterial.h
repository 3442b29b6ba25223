#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Pointer.h"

namespace velliora {

class Group;
class Image;
class PanelWareHouse;
class Text;
enum class WareHouseMaterialType;
struct WareHouseMaterial;

/// One cell of the merge board. It takes an item that is dropped on it while it is empty.
class WareHouseMergePoint : public Behaviour, public DropHandler {
public:
    bool able = true;  ///< Empty.
    bool colorDark = false;

    void ChangeColor();

    void Bind(FieldReader& field) override;
    void OnDrop(const PointerEvent& event) override;

private:
    Color mergeBGColor1, mergeBGColor2;
    Ref<Image> imgBG;
};

/// An item of the merge board, to tap, or to drag onto a cell or another item. While it is empty it waits unseen, and
/// takes no hits.
class WareHouseSlotMaterial : public Behaviour, public ClickHandler, public DragHandler, public DropHandler {
public:
    Ref<WareHouseMergePoint> currentPoint;
    const WareHouseMaterial* myMaterial = nullptr;  ///< In the catalogue, which outlives every scene.
    bool activate = false;                          ///< It holds a material.
    bool onHint = false;

    int Level() const { return level; }
    bool IsCheckMaxLevel() const;

    /// Shows that material, and occupies its cell.
    void InitData(WareHouseMaterialType type, int newLevel);
    void OnActivate();
    /// Empties it, and frees its cell.
    void OnDeActivate();
    void OnHint() { onHint = true; }
    void OffHint() { onHint = false; }
    /// Grows from nothing.
    void PopUp();

    /// Goes there at once. The cells' flags are the caller's business.
    void ChangePoint(WareHouseMergePoint& point);
    /// The same, but its picture glides after it.
    void GlideTo(WareHouseMergePoint& point);
    void OnSwitchPoint(WareHouseSlotMaterial& other);

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDrop(const PointerEvent& event) override;

private:
    void Merge(WareHouseSlotMaterial& dragged);
    void SetHolding(bool isHolding);
    /// Ends whatever moves the picture.
    void Settle();

    Ref<Group> canvasGroup;
    Ref<Node> picture;  ///< Moves for show, while the node itself takes the hits where the item belongs.
    Ref<Image> imgIcon;
    Ref<Text> txtLevel;
    Ref<PanelWareHouse> wareHousePanel;
    int level = 0;
};

}  // namespace velliora
