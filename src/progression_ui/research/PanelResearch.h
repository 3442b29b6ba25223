#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/time/Curve.h"
#include "ui/UIPanel.h"

namespace velliora {

class Button;
class Group;
class PanelResearchDetail;
class ResearchGroup;
class ResearchTab;
class ScrollView;
class Text;
enum class ResearchName;

/// The tree of dishes and drinks to research, with the tutorial that walks through it.
class PanelResearch : public UIPanel {
public:
    static inline Ref<PanelResearch> instance;

    PanelResearch() : UIPanel(UIPanelType::PanelTechnology) {}

    /// Starts the slide in.
    void OnOpen();
    void OnClose();
    void ShowDetail(ResearchName name);
    ResearchName GetCurrentResearchNameOnDetail() const;

    void OnSelectTab(ResearchTab* tab);
    void OnDeSelectTab() { ResetTab(); }
    void ResetTab();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;
    void Step() override;

private:
    void InitData();
    void ReloadData();
    void AnimOpen();

    // PanelResearchTutorial.cpp
    Routine ShowTut();
    Routine TeachResearching();
    Routine TeachReputation();
    Routine Say(std::vector<int> textIDs);
    Routine AwaitPress(Ref<Button> button);
    void Spotlight(Node& target);
    void SpotlightOff();

    std::string researchGroupPref;
    Ref<Node> groupMainParent, notifyFreeCustomer, panelCustomerPack, transformMove;
    Ref<Button> btnExit, btnResearchValues, btnClosePanelCustomerPack, btnFreeClaimCustomerInPack;
    Ref<ScrollView> scroll;
    Ref<Text> txtResearchValues, txtResearchCount, txtResearchPoint;
    Ref<Group> canvasGroup;
    Ref<PanelResearchDetail> panelResearchDetail;

    Curve animShowUp;  ///< Only its length counts.
    float speed = 4;
    float offSet = 200;
    Vec3 end{0};  ///< Where `transformMove` rests.
    bool open = false;
    float timeAnim = 0;

    std::vector<Ref<ResearchGroup>> researchGroupMains;
    std::vector<Ref<ResearchTab>> researchTabs;
    Ref<ResearchTab> currenTab, lastTab;
    bool IsBlockClose = false;
    bool isShowTut = false;
    bool isPressed = false;  ///< The button that the tutorial waits for.
};

}  // namespace velliora
