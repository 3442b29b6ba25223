#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/time/Curve.h"

namespace velliora {

class ScrollView;
class Text;
class UIEventCheckPoint;

/// The tile at the end of the missions that tells whether the player holds the key pass.
class UIEventNotice : public Behaviour {
public:
    void ChangeTxtCountKey();
    Node* GetImageKeyTransform() const { return transformImgKey; }

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void Step() override { ChangeTxtCountKey(); }

private:
    Ref<Text> txtCountKey;
    Ref<Node> transformImgKey;
};

/// The event's missions, side by side, under the count of customers that they go by.
class UIEventResultPanel : public Behaviour {
public:
    /// Builds a row for each customer mission.
    void SettingUI();
    void ReloadData();
    /// Glides until the notice is in the middle, and then calls `action`.
    void MoveScrollToNotice(std::function<void()> action);
    void SetNoticePanel(UIEventNotice* notice) { noticePanel = notice; }
    UIEventNotice* GetEventNoticePanel() const { return noticePanel; }

    void Bind(FieldReader& field) override;
    void Step() override;

private:
    Routine GlideToNotice(std::function<void()> action);

    std::vector<Ref<UIEventCheckPoint>> listUiCheckPointCustomer;
    std::string rowTemplate;
    Ref<Node> parents;
    Ref<Text> txtTimeEnd, txtTotalCustomer;
    Ref<ScrollView> scroll;
    Ref<UIEventNotice> noticePanel;
    Curve animMove;
};

}  // namespace velliora
