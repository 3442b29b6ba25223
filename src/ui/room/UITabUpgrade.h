#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace velliora {

class Button;
class Image;
class IRoomController;
class ScrollView;
class Text;
class Tweening;
class UIUpgradeItem;
enum class RewardRoomType;

/// The room panel's list of items, the chosen one's figures and its upgrade. It also pays the gems that a room earns
/// when its upgrades are half done, and all done.
class UITabUpgrade : public Behaviour {
public:
    Ref<Node> rootUIItem;
    Ref<Button> btnUpgrade;
    int energyRequire = 0;  ///< What the shown item's next level adds.

    /// Fills the tab for the director's selected room.
    void Setup();
    void OnShowInfoItem(int index);
    bool IsEnoughConditionUpgrade() const;
    void OnUpgradeItem();
    /// Shows which rewards are taken, and catches up on those that were earned but not paid.
    void CheckReward();
    void OnClaimReward1();
    void OnClaimReward2();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void Step() override;

private:
    void ShowProduction(int index, bool isAtMax);
    void ShowService(int index, bool isAtMax);
    void ScrollToItem(int index);
    Tweening GrowBar(Ref<IRoomController> room, float from, float to, float delay);
    /// Pays a stage's gems, unless the room has had them.
    void Claim(const IRoomController& room, RewardRoomType stage);

    Ref<IRoomController> currentRoom;
    std::vector<Ref<UIUpgradeItem>> listUpgradeItems;
    int selectedItemID = 0;
    float priceUpgrade = 0;

    Ref<ScrollView> itemScroll;
    Ref<Text> txtItemName, txtItemLevel, txtItemUpgradePrice, txtUpgrade, txtUpgradePoint;
    Ref<Image> imgItemIcon;
    Ref<Node> btnMaxUpgrade, _WarningEnergy, warningCash;
    Ref<Node> grMoney, grTimeReduce, grEnergy;
    Ref<Text> txtItemMoneyEarn, txtTimeReduce, txtItemEnergy;
    Ref<Image> transProcessUpgrade;
    Ref<Node> objGemEff1, objGemEff2, objCompleteReward1, objCompleteReward2;
};

}  // namespace velliora
