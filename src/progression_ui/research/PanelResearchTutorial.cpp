/*
 * Walks the player through a first visit to the research panel in coroutines that suspend until
 * the awaited action has happened. ShowTut opens the first tab, then alternates spoken lines with
 * two lessons: researching a recipe and claiming reputation. The lessons share one pattern:
 * Spotlight turns input on and points at a control, Until waits for the outcome, and SpotlightOff
 * turns input off again while lines or popups play.
 */
#include <algorithm>

#include "engine/ui/Group.h"
#include "progression/research/ResearchManager.h"
#include "progression/tutorials/Tutorials.h"
#include "progression_ui/research/PanelResearch.h"
#include "progression_ui/research/PanelResearchDetail.h"
#include "progression_ui/research/ResearchGroup.h"
#include "progression_ui/research/ResearchTab.h"
#include "ui/PanelTools.h"
#include "ui/TutorialHints.h"

namespace velliora {

namespace {

const std::vector<int> kIntroduction{436, 437, 438};
const std::vector<int> kFinishForFree{439};
const std::vector<int> kGetMoreReputation{441};
constexpr float kBreathSeconds = 0.5f;
constexpr float kPopupSeconds = 0.8f;

}  // namespace

Routine PanelResearch::ShowTut() {
    // The exchange sets the flag and reads its old value in one step, so a second call ends here
    // and cannot run a second tour alongside the first.
    if (std::exchange(isShowTut, true)) co_return;
    IsBlockClose = true;
    OnSelectTab(researchTabs.front());
    // IsBlock stops only the tabs' own pointer handlers; the direct OnSelectTab call above does
    // not go through it.
    for (ResearchTab* tab : researchTabs) tab->IsBlock = true;

    co_await Say(kIntroduction);
    co_await Seconds(kBreathSeconds);
    co_await TeachResearching();
    co_await Say(kGetMoreReputation);
    co_await TeachReputation();
    IsBlockClose = false;
    Spotlight(*btnExit->node);
}

Routine PanelResearch::TeachResearching() {
    PanelResearchDetail& detail = *panelResearchDetail;
    Spotlight(*researchGroupMains.front()->GetResearchSlotTran(ResearchName::FrenchFries));
    co_await Until([&] { return detail.IsShown(); });
    SpotlightOff();
    co_await Seconds(kPopupSeconds);

    // A recipe that cannot be started now skips this part, since waiting for a press on a dead
    // button would hang the tour.
    if (detail.btnImprove->IsShown() && detail.btnImprove->IsInteractable()) {
        co_await AwaitPress(detail.btnImprove);
        co_await Say(kFinishForFree);
        Spotlight(*detail.btnFinish->node);
        // Waits for the button to vanish instead of for a tap, because a tap alone does not prove
        // that the research ended.
        co_await Until([&] { return !detail.btnFinish->IsShown(); });
    }
    Spotlight(*detail.btnCloseDetail->node);
    co_await Until([&] { return !detail.IsShown(); });
}

Routine PanelResearch::TeachReputation() {
    int& freeClaims = ProfileManager::PlayerData().researchManager->Free_Customer_NonAds;
    // Guarantees a free claim for the lesson: 0 becomes 1, while 3 stays 3. Without one, the
    // button pressed below would lead to a ticket or an ad.
    freeClaims = std::max(freeClaims, 1);
    Spotlight(*txtResearchValues->node);
    co_await Until([this] { return panelCustomerPack->IsShown(); });
    SpotlightOff();
    co_await Seconds(kPopupSeconds);
    co_await AwaitPress(btnFreeClaimCustomerInPack);
    Spotlight(*btnClosePanelCustomerPack->node);
    co_await Until([this] { return !panelCustomerPack->IsShown(); });
}

Routine PanelResearch::Say(std::vector<int> textIDs) {
    SpotlightOff();
    std::vector<std::string> lines;
    for (int id : textIDs) lines.push_back(GameText::GetTextByID(id));
    Tutorials::instance->ShowIntro(std::move(lines));
    co_await Until([] { return !Tutorials::instance->IsShowIntro; });
}

Routine PanelResearch::AwaitPress(Ref<Button> button) {
    // Cleared before connecting, or a press left over from an earlier wait would end this one at
    // once.
    isPressed = false;
    button->clicked.Connect(this, [this] { isPressed = true; });
    Spotlight(*button->node);
    co_await Until([this] { return isPressed; });
    button->clicked.Disconnect(this);
}

void PanelResearch::Spotlight(Node& target) {
    canvasGroup->interactable = true;
    TutorialHints::PointAt(*target.Get<Rect>());
}

// With no spotlight to steer it, a stray tap could close what the next step points at.
void PanelResearch::SpotlightOff() {
    canvasGroup->interactable = false;
    Tutorials::instance->OffBlocker();
}

}  // namespace velliora
