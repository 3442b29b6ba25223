#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "ui/UIPanel.h"

namespace velliora {

class Button;
class Grid;
class Image;
class Text;
struct ItemReward;

/// One reward's cell.
class UIItemReward : public Behaviour {
public:
    void Setup(const ItemReward& item);

    void Bind(FieldReader& field) override;

private:
    Ref<Image> imgIcon;
    Ref<Text> txtTitle, txtDes;
};

/// Tells the player what was received, popping the rewards in one by one. It grants nothing.
class PanelRewardItem : public UIPanel {
public:
    PanelRewardItem() : UIPanel(UIPanelType::PanelRewardItem) {}

    void ShowItem(const std::vector<ItemReward>& items, bool hasSkin);
    void SetCollum(int amount);
    void SetCellSize(int amount);
    void OnClose();

    void Bind(FieldReader& field) override;
    void OnCreate() override;

private:
    Routine Reveal();

    Ref<Button> btnClose;
    Ref<Node> rootItems;
    Ref<Grid> gridLayout;
    std::vector<Ref<UIItemReward>> uIItemRewards;
    Vec2 gridCellSize{0};
};

}  // namespace velliora
