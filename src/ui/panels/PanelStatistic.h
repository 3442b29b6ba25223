#pragma once

#include "ui/UIPanel.h"

namespace velliora {

class Button;
class Image;
class Text;

/// The restaurant at a glance: the day, the star rank with its reward, the way to the next world, and every room.
class PanelStatistic : public UIPanel {
public:
    PanelStatistic() : UIPanel(UIPanelType::PanelStatistic) {}

    void OnClaimRewardRank();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override;
    void Step() override;

private:
    void LoadUI();
    void LoadStarInfo();
    void ShowNextWorld(int stars);

    int reward = 10;  ///< Gems for each star.

    Ref<Button> btnClose, btnClaimReward;
    Ref<Text> txtDayInGame, txtConditionNextMap, txtMasterPoint;
    Ref<Image> imgProcessRank, imgNextMap;
    Ref<Node> contentUIRooms, ObjNextMapCondition;
};

}  // namespace velliora
