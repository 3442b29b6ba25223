#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "foundation/rewards/ItemReward.h"

namespace velliora {

class Animator;
class Button;
class Text;
class WareHousePreviewRewardPanel;
class WarehouseSlotReward;

/// Opens warehouse chests, one or ten at a time. All is granted at once; the reveal that follows is only for show.
class WareHouseOpenChestPanel : public Behaviour {
public:
    /// Back to waiting, even from a reveal that was cut short.
    void InitData();
    void OpenX1Chest();
    void OpenX10Chest();
    void Exit();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void Step() override;

private:
    void Open(int count);
    void ShowButtons();
    void CentreSlots();
    Routine RevealNext();
    void FillSlot();

    Ref<Button> btnExit, btnOpenX1Chest, btnOpenX10Chest, btnTabToClose;
    Ref<Text> txtChestCount;
    std::vector<Ref<WarehouseSlotReward>> warehouseSlotRewardsX1;
    std::vector<ItemReward> itemRewards;
    std::size_t index = 0;  ///< The next of them to reveal.
    bool onOpen = false;
    bool onSkip = false;   ///< Reveals without the preview.
    float timeNormal = 0;  ///< Seconds before each reveal.
    float slotSpacing = 0;
    Ref<Animator> valiAnimUI;
    Ref<WareHousePreviewRewardPanel> wareHousePreviewRewardPanel;
    Ref<Node> objRequire, objChestCount;
};

}  // namespace velliora
