/*
 * Drives the look and the pointer input of one tab, while the panel decides which tab is selected.
 * Clicks and pointer exits are passed to the panel, which can then call OnSelect or OnDeselect;
 * those recolour the tab and animate its size. Deselecting also carries a follow-up action that
 * waits for the shrinking to finish.
 */
#include "progression_ui/research/ResearchTab.h"

#include "progression/research/ResearchName.h"
#include "progression_ui/research/PanelResearch.h"
#include "ui/PanelTools.h"

namespace velliora {

namespace {
const Vec2 kSelectedSize{250, 120}, kRestingSize{200, 100};
constexpr float kGrowSeconds = 0.2f, kShrinkSeconds = 0.15f;
}  // namespace

REGISTER_BEHAVIOUR(ResearchTab);

void ResearchTab::Bind(FieldReader& field) {
    field("txtName", txtName);
    field("imgBGTab", imgBGTab);
    field("c_Select", c_Select);
    field("c_Deselect", c_Deselect);
    field("c_NameTextSelect", c_NameTextSelect);
    field("c_NameTextDeSelect", c_NameTextDeSelect);
}

void ResearchTab::InitData(int tabIndex, GroupResearchName tabName, PanelResearch* panel) {
    index = tabIndex;
    panelResearch = panel;
    txtName->SetText(EnumName(tabName));
}

void ResearchTab::OnSelect() {
    onSelect.Emit();
    imgBGTab->SetColor(c_Select);
    txtName->SetColor(c_NameTextSelect);
    // Stops a shrink still in progress, so that two tweens do not pull the same rect towards
    // different sizes.
    resizing.Stop();
    resizing = Tween(node->Get<Rect>()).Resize(kSelectedSize, kGrowSeconds);
}

void ResearchTab::OnDeselect(std::function<void()> next) {
    onDeselect.Emit();
    // Replaces a follow-up that has not run yet; only the latest one is kept.
    action = std::move(next);
    imgBGTab->SetColor(c_Deselect);
    txtName->SetColor(c_NameTextDeSelect);
    resizing.Stop();
    resizing = Tween(node->Get<Rect>()).Resize(kRestingSize, kShrinkSeconds).OnComplete([this] { ActiveSelect(); });
}

void ResearchTab::ActiveSelect() {
    // The member is emptied before the call, so the action runs once, and it may itself store a
    // new follow-up without having it wiped afterwards.
    if (const auto next = std::exchange(action, nullptr)) next();
}

void ResearchTab::OnPointerClick(const PointerEvent& /*event*/) {
    if (!IsBlock) panelResearch->OnSelectTab(this);
}

void ResearchTab::OnPointerExit(const PointerEvent& /*event*/) {
    if (!IsBlock) panelResearch->OnDeSelectTab();
}

}  // namespace velliora
