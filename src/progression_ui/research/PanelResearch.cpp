#include "progression_ui/research/PanelResearch.h"

#include "engine/ui/Group.h"
#include "engine/ui/ScrollView.h"
#include "progression/research/ResearchManager.h"
#include "progression/tutorials/Tutorials.h"
#include "progression_ui/research/PanelResearchDetail.h"
#include "progression_ui/research/ResearchGroup.h"
#include "progression_ui/research/ResearchTab.h"
#include "ui/PanelTools.h"
#include "ui/TutorialHints.h"

namespace velliora {

namespace {
constexpr int kStarPointsText = 474;
constexpr int kClosingLine = 440;
}  // namespace

REGISTER_BEHAVIOUR(PanelResearch);

void PanelResearch::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field.Required("researchGroupPref", researchGroupPref);
    field("groupMainParent", groupMainParent);
    field("researchTabs", researchTabs);
    field("btnExit", btnExit);
    field("scroll", scroll);
    field("btnResearchValues", btnResearchValues);
    field("txtResearchValues", txtResearchValues);
    field("txtResearchCount", txtResearchCount);
    field("txtResearchPoint", txtResearchPoint);
    field("notifyFreeCustomer", notifyFreeCustomer);
    field("panelCustomerPack", panelCustomerPack);
    field("btnClosePanelCustomerPack", btnClosePanelCustomerPack);
    field("btnFreeClaimCustomerInPack", btnFreeClaimCustomerInPack);
    field("panelResearchDetail", panelResearchDetail);
    field("canvasGroup", canvasGroup);
    field("transformMove", transformMove);
    field("animShowUp", animShowUp);
    field("speed", speed);
    field("offSet", offSet);
}

void PanelResearch::OnCreate() {
    instance = this;
    UIPanel::OnCreate();
    end = transformMove->Position();
    InitData();
    btnExit->clicked.Connect(this, &PanelResearch::OnClose);
    OnTap(btnResearchValues, SoundID::POPUP_SHOW, this, [this] { panelCustomerPack->SetActive(true); });
    OnTap(btnClosePanelCustomerPack, SoundID::TAB_SWITCH, this, [this] { panelCustomerPack->SetActive(false); });
}

void PanelResearch::InitData() {
    int index = 0;
    for (const GroupResearchData& data : ProfileManager::Config().researchDataConfig->groupResearches) {
        ResearchGroup* group = Instantiate<ResearchGroup>(researchGroupPref, groupMainParent);
        group->InitData(data);
        group->OnClose();
        researchGroupMains.push_back(group);
        researchTabs.at(index)->InitData(index, data.researchGroupName, this);
        ++index;
    }
    if (!researchTabs.empty()) OnSelectTab(researchTabs.front());
}

void PanelResearch::OnShown() {
    panelCustomerPack->SetActive(false);
    SetShown(panelResearchDetail, false);
    for (ResearchTab* tab : researchTabs) tab->IsBlock = false;
    IsBlockClose = false;
    canvasGroup->interactable = true;
    if (TutorialHints::IsAt(TutorialStepID::Research)) Start(ShowTut());
}

void PanelResearch::OnHidden() {
    // A lesson that was cut short falls due again, and its spotlight then needs the routine.
    if (IsBlockClose) isShowTut = false;
}

void PanelResearch::OnOpen() {
    transformMove->SetPosition(end - kUp * offSet);
    canvasGroup->SetAlpha(0);
    timeAnim = 0;
    open = true;
}

void PanelResearch::Step() {
    if (open) AnimOpen();
    ReloadData();
}

void PanelResearch::AnimOpen() {
    open = timeAnim < animShowUp.End();
    const float t = open ? Clamp01(timeAnim) : 1;
    transformMove->SetPosition(Lerp(end - kUp * offSet, end, t));
    scroll->ScrollTo(scroll->content->Position() * (1 - t));
    canvasGroup->SetAlpha(t);
    timeAnim += Time::Delta() * speed;
}

void PanelResearch::ReloadData() {
    const ResearchManager& research = *ProfileManager::PlayerData().researchManager;
    const int freeResearchers = research.maxResearchCount - static_cast<int>(research.currentResearchs.size());
    researchGroupMains[currenTab->index]->ReloadData();
    notifyFreeCustomer->SetActive(research.IsHasFreeCustomerCanWatched());
    txtResearchValues->SetText(ToText(research.GetResearchValue()));
    txtResearchCount->SetText(FormatText("{0}/{1}", freeResearchers, research.maxResearchCount));
    txtResearchPoint->SetText(GameText::GetTextByID(kStarPointsText) + ": " + ToText(research.GetResearchPoint()));
}

void PanelResearch::OnSelectTab(ResearchTab* tab) {
    if (tab == currenTab) return;
    lastTab = currenTab;
    currenTab = tab;
    researchGroupMains[tab->index]->OnOpen();
    ResetTab();
}

void PanelResearch::ResetTab() {
    // The new tab grows once the old one has shrunk.
    const std::function<void()> grow = WhileAlive(this, [this] { currenTab->OnSelect(); });
    for (std::size_t i = 0; i < researchGroupMains.size(); ++i) {
        if (researchTabs[i] == currenTab) continue;
        researchGroupMains[i]->OnClose();
        researchTabs[i]->OnDeselect(researchTabs[i] == lastTab ? grow : nullptr);
    }
    if (!lastTab) currenTab->OnSelect();
}

void PanelResearch::ShowDetail(ResearchName name) {
    // A tap at the rim of the tutorial's spotlight may reach the next slot.
    if (IsBlockClose && name != ResearchName::FrenchFries) return;
    panelResearchDetail->ShowDetail(name);
}

ResearchName PanelResearch::GetCurrentResearchNameOnDetail() const {
    return panelResearchDetail->GetCurrentResearchNameOnDetail();
}

void PanelResearch::OnClose() {
    if (IsBlockClose) return;
    PlayEffect(SoundID::TAB_SWITCH);
    if (TutorialHints::IsShown()) {
        TutorialHints::FinishAndClose();
        Tutorials::instance->ShowIntro({GameText::GetTextByID(kClosingLine)});
    }
    UIManager::instance->ClosePanelTech();
}

}  // namespace velliora
