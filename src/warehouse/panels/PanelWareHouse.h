#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "ui/UIPanel.h"

namespace velliora {

class Button;
class ImageEffect;
class Text;
class WareHouseDetailPanel;
class WareHouseFaildEffect;
class WareHouseMaterialCompletePanel;
class WareHouseMergePoint;
class WareHouseOpenChestPanel;
class WareHouseSlotMaterial;
class WareHouseWatchVideoPanel;
enum class WareHouseMaterialType;
struct WareHouseMaterialSave;

/// The warehouse's merge board, and the host of its smaller panels.
/// Places are not stored: each opening lays the materials out anew, highest level first.
class PanelWareHouse : public UIPanel {
public:
    using Callback = std::function<void()>;

    PanelWareHouse() : UIPanel(UIPanelType::PanelWareHouse) {}

    void OnOpen();
    void Close();
    /// Opens the energy refill.
    void AddEnergy();
    void ShowOpenChest();

    /// Puts a level 1 item on the first empty cell. It fails when there is none.
    void AddMaterial(WareHouseMaterialType type, const Callback& createCompleted, const Callback& createFaild);
    /// Brings on the last stored item, if there are more than the board has cells.
    void MergeUpdate();
    /// Picks the one pair that pulses as a hint.
    void CheckDuplicate();
    static bool IsMatchMaterial(const WareHouseSlotMaterial& a, const WareHouseSlotMaterial& b);

    void ShowDetail(WareHouseSlotMaterial& slot);
    void ShowDetailCreateMaterial(WareHouseMaterialType type, const std::string& icon);
    void CloseDetail();
    void CreateFailEffect(const std::string& text);
    /// A burst for the caller to place. It removes itself.
    Node* MergeEffect();
    /// Flies a chest from there to the chest button.
    void OnCompleteMaterial(Vec3 startPoint);

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void Step() override;

private:
    void InitData(const std::vector<WareHouseMaterialSave>& saves);
    /// On the first empty cell; false if there is none.
    bool Place(const WareHouseMaterialSave& item);

    std::vector<Ref<WareHouseSlotMaterial>> wareHouseSlotMaterials;
    std::vector<Ref<WareHouseMergePoint>> wareHouseMergePoints;
    Ref<WareHouseDetailPanel> wareHouseDetailPanel;
    Ref<WareHouseMaterialCompletePanel> completePanel;
    Ref<WareHouseOpenChestPanel> wareHouseOpenChestPanel;
    Ref<WareHouseWatchVideoPanel> wareHouseWatchVideoPanel;
    Ref<WareHouseFaildEffect> wareHouseFaildEffect;
    Ref<Text> txtEnergyCount, txtTimeEnergyCoolDown, txtWareHouseChestCount;
    Ref<Button> btnExit, btnAddEnergy, btnShowOpenChestPanel;
    std::string objMergeEffect;
    Ref<Node> wareHouseEffectParent;
    Ref<ImageEffect> chestEffect, noticeEffect;
};

}  // namespace velliora
