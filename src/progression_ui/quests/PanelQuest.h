#pragma once

#include <string>
#include <vector>

#include "ui/UIPanel.h"

namespace velliora {

class Button;
class UIQuestItem;

/// The world's next three quests. A claimed one makes way for the one after.
class PanelQuest : public UIPanel {
public:
    static inline Ref<PanelQuest> instance;

    PanelQuest() : UIPanel(UIPanelType::PanelQuest) {}

    Ref<Node> rewardContainer;  ///< Holds the flying rewards, in front of the rows.

    void LoadAllQuest();
    void CheckNonOfQuest();
    void ReplaceQuestUI(UIQuestItem& questUI);
    void OnClose();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override;

private:
    Routine ICheckShowTut();

    Ref<Button> btnClose;
    std::string questRowTemplate;
    Ref<Node> questContainer, noneOfQuest;
    std::vector<Ref<UIQuestItem>> uiQuestItems;
};

}  // namespace velliora
