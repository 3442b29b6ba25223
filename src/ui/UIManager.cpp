/*
 * Creates, stacks and closes the panels, which listPanel holds by type. GetPanel returns the
 * registered panel or makes one from its template, but does not register it: that takes a call to
 * RegisterPanel, without which the next request would make another. The closing methods also keep
 * isHasPopupOnScene, either by looking at the panels still shown or by clearing it outright.
 */
#include "ui/UIManager.h"

#include <algorithm>

#include "engine/time/DateTime.h"
#include "foundation/sound/SoundManager.h"
#include "services/review/AppReviewManager.h"
#include "ui/PanelTools.h"
#include "ui/UIPanel.h"

namespace velliora {

namespace {

using enum UIPanelType;

// A template is named after its type, as in "UI/PanelSkin", except for the four types listed here.
// HasPanel and GetPanel both go through this, so they agree on the name.
std::string TemplatePath(UIPanelType type) {
    switch (type) {
        case PanelMarketingCampaign: return "UI/PanelMarketing";
        case PanelReward: return "UI/PanelRewardChest";
        case CardOpenGetAnimation: return "UI/CardOpenAnimPanel";
        case PanelTechnology: return "UI/PanelResearch";
        default: return "UI/" + EnumName(type);
    }
}

// The panels that open over others, from back to front. They keep this order whichever was loaded first.
constexpr UIPanelType kOverlays[] = {PanelSkin,           PanelConfirmOpenChest, PanelConfirmGacha,    PanelRate,
                                     PanelBalanceOffline, PanelReward,           CardOpenGetAnimation, PanelRewardItem};

/// 0 for an ordinary panel, and for the HUD.
int LayerOf(const Node& node) {
    const UIPanel* panel = node.Get<UIPanel>();
    if (!panel) return 0;
    const auto found = std::ranges::find(kOverlays, panel->panelType);
    return found == std::end(kOverlays) ? 0 : 1 + static_cast<int>(found - kOverlays);
}

void Stack(Node& panel) {
    const auto siblings = panel.Parent()->Children();
    const auto inFront = std::ranges::find_if(siblings, [&](Node* other) { return LayerOf(*other) > LayerOf(panel); });
    // Takes the place of the first sibling that belongs further forward. If PanelRate (4) is
    // loaded after PanelReward (6), it goes in at PanelReward's index. The min keeps a panel that
    // is already further back from being moved forward.
    if (inFront != siblings.end()) panel.SetSiblingIndex(std::min(panel.SiblingIndex(), (*inFront)->SiblingIndex()));
}

}  // namespace

void UIManager::RegisterPanel(UIPanelType type, Node* obj) {
    // emplace keeps an existing entry, so the first node registered for a type stays. The node
    // passed in is hidden either way.
    if (listPanel.emplace(type, obj).second) Log::Info("RegisterPanel {}", EnumName(type));
    obj->SetActive(false);
}

bool UIManager::HasPanel(UIPanelType type) const {
    return listPanel.contains(type) || HasTemplate(TemplatePath(type));
}

Node* UIManager::GetPanel(UIPanelType type) {
    if (const auto found = listPanel.find(type); found != listPanel.end()) return found->second;
    if (!HasPanel(type)) return nullptr;
    Node* panel = Instantiate(TemplatePath(type), mainCanvas);
    Stack(*panel);
    // Needed because RegisterPanel leaves a panel hidden. A panel that was already registered is
    // returned above as it is, shown or not.
    panel->SetActive(true);
    return panel;
}

std::vector<UIPanelType> UIManager::ShownPanels() const {
    std::vector<UIPanelType> kinds;
    for (const auto& [type, panel] : listPanel) {
        if (panel && panel->IsShown()) kinds.push_back(type);
    }
    return kinds;
}

bool UIManager::IsPanelSkinActive() const {
    return std::ranges::count(ShownPanels(), PanelSkin) > 0;
}

void UIManager::CheckHasPopupOnSceneWhenClosePopup(UIPanelType current) {
    // The panel being closed is still shown at this point, so it must not count. Closing PanelRate
    // over PanelSkin leaves the flag true; closing it alone makes it false.
    isHasPopupOnScene = std::ranges::any_of(ShownPanels(), [current](UIPanelType type) { return type != current; });
}

void UIManager::Close(UIPanelType type) {
    CheckHasPopupOnSceneWhenClosePopup(type);
    SetShown(GetPanel(type), false);
}

void UIManager::CloseAndClearFlag(UIPanelType type) {
    // Cleared without a look at the other panels, even if some are still shown, which is the
    // difference from Close.
    isHasPopupOnScene = false;
    SetShown(GetPanel(type), false);
}

void UIManager::CloseAllPopup() {
    isHasPopupOnScene = false;
    if (SoundManager::instance) SoundManager::instance->StopSubMusic();
    for (const auto& [type, panel] : listPanel) SetShown(panel, false);
}

void UIManager::OnShowMainCanvas(bool isShow) {
    mainCanvas->SetActive(isShow);
}

bool UIManager::IsMainCanvasShown() const {
    return mainCanvas->IsActive();
}

std::string UIManager::FormatTimeToString(TimeSpan timeSpan) {
    return FormatText("{0}d {1}h {2}m {3}s", timeSpan.Days(), FormatPadded(timeSpan.Hours(), 2),
                      FormatPadded(timeSpan.Minutes(), 2), FormatPadded(timeSpan.Seconds(), 2));
}

void UIManager::ShowAppReview() {
    AppReviewManager::Instance->ShowReview();
}

void UIManager::RequestAppReview() {
    // The button stays hidden until the request is answered, and comes back only if it was
    // granted.
    SetShown(m_ButtonShowReview, false);
    // The answer can arrive after this manager is gone, and the callback uses its members, so it
    // is tied to the manager's lifetime.
    AppReviewManager::Instance->StartRequestReviewInfo(
        WhileAlive(this, [this](bool isGranted) { SetShown(m_ButtonShowReview, isGranted); }));
}

}  // namespace velliora
