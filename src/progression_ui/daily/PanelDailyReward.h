/*
 * Declares the login reward panel and its day tabs; the panel holds the tabs and refills them, and
 * each tab refreshes its own mark.
 */
#pragma once

#include <vector>

#include "ui/UIPanel.h"

namespace velliora {

class Button;
class Image;
class Text;
struct DailyRewards;

/// One day of the login cycle.
class UIDailyRewardTab : public Behaviour {
public:
    void Setup(const DailyRewards& dailyReward);

    void Bind(FieldReader& field) override;
    void Step() override;

private:
    Ref<Text> txtDay, txtAmount;
    Ref<Node> checker, todayMark;
    Ref<Image> imgIcon;
    // 0 until Setup has run; Step compares it with the current day of the cycle.
    int day = 0;
};

/// The seven days of login rewards.
class PanelDailyReward : public UIPanel {
public:
    PanelDailyReward() : UIPanel(UIPanelType::PanelDailyReward) {}

    // Neither OnCreate nor Step fills the tabs. Call this to fill them, and again to refresh them.
    void InitUI();
    void OnCollectReward();
    void OnClose();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void Step() override;

private:
    Ref<Button> buttonCollectReward, closeButton;
    std::vector<Ref<UIDailyRewardTab>> uiDailyRewardList;
};

}  // namespace velliora
