/*
 * Runs one tutorial step at a time: it takes the first that is due, has its lines spoken while
 * input is refused, then puts the spotlight on a HUD button or on a place in the restaurant.
 * IsShow stays set after the step's routine has ended and holds back the next step until
 * OnCloseTutorial clears it. FinishTutorial and OnCloseTutorial are separate acts: the first
 * stores the step as done and drops it from the list, the second takes the spotlight down. A step
 * that is closed but not finished can therefore start again.
 */
#include "progression/tutorials/Tutorials.h"

#include <algorithm>

#include "engine/scene/Scripting.h"
#include "engine/ui/Button.h"
#include "foundation/profile/ProfileManager.h"
#include "foundation/text/GameText.h"
#include "progression/tutorials/TutorialConfig.h"
#include "progression/tutorials/TutorialSpeech.h"
#include "progression/tutorials/UIFocusBlocker.h"
#include "ui/UIManager.h"
#include "world/CameraMove.h"

namespace velliora {

REGISTER_BEHAVIOUR(Tutorials);

namespace {

constexpr int kButtonHole = 250;

// Pointers to members, since the table is constexpr and names the buttons before any UIManager
// exists. IShowTut lights up a HUD step's button only if the step is listed here.
constexpr std::pair<TutorialStepID, Ref<Button> UIManager::*> kHudTargets[] = {
    {TutorialStepID::ActiveMarketingCampaign, &UIManager::btnMarketingCampaign},
    {TutorialStepID::AdBoost, &UIManager::btnAdBoost},
    {TutorialStepID::SelectNewWorld, &UIManager::btnWorldSelect},
    {TutorialStepID::ClaimQuest, &UIManager::btnMission},
    {TutorialStepID::Research, &UIManager::btnTech},
};

std::string LineOf(const TutorialStep& step, int textID) {
    const std::string& line = GameText::GetTextByID(textID);
    return step.stepID == TutorialStepID::SelectNewWorld ? FormatText(line, TutorialStep::StarsForNextWorld()) : line;
}

}  // namespace

void Tutorials::Bind(FieldReader& field) {
    field("blocker", blocker);
    field("speech", speech);
    field("inputShield", inputShield);
}

void Tutorials::OnCreate() {
    instance = this;
    blocker->Off();
    TutorialConfig& config = *ProfileManager::Config().tutorialConfig;
    config.Load();
    // ConsiderStory may replace this list on the first frame.
    steps = config.GetTutorialSteps();
}

void Tutorials::OnFirstFrame() {
    ConsiderStory();
}

void Tutorials::Step() {
    const UIManager& ui = *UIManager::instance;
    if (IsShow || IsRunStory || IsShowIntro || ui.IsHideUI || ui.isHasPopupOnScene) return;
    // The order of the list is the priority: of two steps that are due, the earlier one starts.
    const auto due = std::ranges::find_if(steps, &TutorialStep::IsEnoughConditionShow);
    if (due != steps.end()) StartStep(**due);
}

void Tutorials::LateStep() {
    inputShield->SetActive(IsBlockInput);
}

TutorialStepID Tutorials::GetTutorialStep() const {
    return currentTut ? currentTut->stepID : TutorialStepID::None;
}

bool Tutorials::IsActiveOnScene() const {
    // The spotlight can be up while IsShow is false, because OnShow and ChangeBlockerPos do not
    // set that flag.
    return IsShow || blocker->IsShown();
}

void Tutorials::FinishTutorial() {
    if (!currentTut) return;
    currentTut->FinishTut();
    // Only the pointer goes. currentTut still points to the step, so GetTutorialStep goes on
    // naming it, and a second call finds nothing more to erase.
    std::erase(steps, currentTut);
}

void Tutorials::OnCloseTutorial() {
    if (!IsRunStory) IsShow = false;
    // Comes before the return below, because a step whose routine has ended still has its
    // spotlight up.
    blocker->Off();
    // Left to run, these would raise a spotlight that nobody turns off.
    if (!stepRoutine.IsRunning() && !spotlightRoutine.IsRunning()) return;
    stepRoutine.Stop();
    spotlightRoutine.Stop();
    // The intro's own routine is still using the speech box and the input flag, and resets both
    // when it ends.
    if (IsShowIntro) return;
    speech->Leave();
    IsBlockInput = false;
}

void Tutorials::ShowIntro(std::vector<std::string> texts) {
    Start(IShowIntro(std::move(texts)));
}

void Tutorials::ShowTutWakeupStaff() {
    const auto wakeUp = std::ranges::find(steps, TutorialStepID::WakeupStaff, &TutorialStep::stepID);
    if (wakeUp != steps.end()) StartStep(**wakeUp);
}

void Tutorials::OnShow(Node& target, int size) {
    spotlightRoutine.Stop();
    blocker->SetPivot(target, size);
    blocker->OnShow();
    // The routine stopped above may have been cut off in its delay, with input refused, so the
    // flag is cleared here in its place.
    IsBlockInput = false;
}

void Tutorials::ChangeBlockerPos(Vec2 pos, float delayTime, int size) {
    spotlightRoutine.Stop();
    blocker->OnChangePos(pos, size);
    spotlightRoutine = Start(IDelayShow(delayTime));
}

void Tutorials::ChangeBlockerPos(Node& target, float delayTime, int size) {
    // The position is a placeholder: this call starts the delay, and SetPivot then supplies the
    // real place. In the opposite order OnChangePos would drop the target again.
    ChangeBlockerPos(Vec2(0), delayTime, size);
    blocker->SetPivot(target, size);
}

void Tutorials::UpdateBlockerPos(Vec2 pos, int size) {
    blocker->OnChangePos(pos, size);
}

void Tutorials::OffBlocker() {
    blocker->Off();
}

void Tutorials::StartStep(TutorialStep& step) {
    // Set before the routine starts, which reads it first of all.
    currentTut = &step;
    stepRoutine = Start(IShowTut());
}

Routine Tutorials::IShowTut() {
    const TutorialStep& step = *currentTut;
    IsShow = IsBlockInput = true;
    UIManager::instance->CloseAllPopup();
    if (!step.textLocalizeIds.empty()) speech->Enter(TutorialSpeech::Entrance::Slide);
    for (const int textID : step.textLocalizeIds) co_await speech->Say(LineOf(step, textID));
    speech->Leave();

    // A popup may have opened while the lines were spoken, and could cover the target.
    UIManager::instance->CloseAllPopup();
    if (step.IsTutNonUI) co_return co_await ShowInScene(step);
    for (const auto& [stepID, button] : kHudTargets) {
        if (stepID == step.stepID) OnShow(*((*UIManager::instance).*button)->node, kButtonHole);
    }
}

Routine Tutorials::ShowInScene(const TutorialStep& step) {
    // A camera that follows somebody never glides.
    CameraMove::instance->StopFollowStory();
    CameraMove::instance->ChangePosition(step.cameraPos, {}, kSceneViewSize);
    // The spotlight's place is counted from the screen's centre, so it matches the target only
    // once the camera has arrived.
    co_await Until([] { return !CameraMove::instance->IsGliding(); });
    ChangeBlockerPos(Vec2(step.blockerCenterPos), kSpotlightSeconds, kSceneHole);
}

Routine Tutorials::IDelayShow(float delayTime) {
    IsBlockInput = true;
    blocker->Off();
    co_await Seconds(delayTime);
    blocker->OnShow();
    IsBlockInput = false;
}

// Takes the texts by value, as the routine goes on reading them after ShowIntro has returned.
Routine Tutorials::IShowIntro(std::vector<std::string> texts) {
    IsShowIntro = IsBlockInput = true;
    if (!texts.empty()) speech->Enter(TutorialSpeech::Entrance::Either);
    for (const std::string& text : texts) co_await speech->Say(text);
    speech->Leave();
    IsShowIntro = IsBlockInput = false;
}

}  // namespace velliora
