// The first-run story: one guest is followed from the street to the end of the meal, and the player supplies the
// table and the waiter on the way.

#include "agents/staff/BaseStaffSetting.h"
#include "engine/core/Device.h"
#include "engine/scene/Scripting.h"
#include "engine/storage/Settings.h"
#include "foundation/profile/ProfileManager.h"
#include "foundation/text/GameText.h"
#include "progression/tutorials/TutorialConfig.h"
#include "progression/tutorials/TutorialSpeech.h"
#include "progression/tutorials/Tutorials.h"
#include "services/remote/TovelFirebaseManager.h"
#include "ui/UIManager.h"
#include "world/CameraMove.h"
#include "world/director/GameManager.h"

namespace velliora {

namespace {

using enum TutorialSpeech::Entrance;

constexpr const char* kPassedStoryKey = "IsPassStory";
constexpr float kPauseSeconds = 1;
constexpr float kKitchenLookSeconds = 2;
constexpr int kWelcomeText = 423;
constexpr int kFirstGuestText = 424;
constexpr int kKitchenText = 425;
constexpr int kServingText = 426;

bool HasWaiter() {
    return GameManager::instance->SmallTablesRoom.front()->GetStaffSetting()->GetTotalStaffCurrent() > 0;
}

}  // namespace

bool Tutorials::IsPassedStory() const {
    return Settings::GetInt(kPassedStoryKey) == 1;
}

void Tutorials::ConsiderStory() {
    const bool isFirstWorld = ProfileManager::PlayerData().selectedWorld == kFirstWorld;
    // The passed flag is written only at the story's very end, so the built table counts as well:
    // a player who quit between the two is not led through the story again.
    if (!isFirstWorld || GameManager::instance->IsUnlockSmallTable(0) || IsPassedStory()) return;
    TutorialConfig& config = *ProfileManager::Config().tutorialConfig;
    config.Load();
    steps = config.GetTutorialStepsDefault();
    // Checked before the story starts, because TellBuildTable and TellHireStaff use the steps they
    // look up without testing for null.
    if (!GetTutorial(TutorialStepID::BuildTable, kFirstWorld) || !GetTutorial(TutorialStepID::HireStaff, kFirstWorld)) {
        return Log::Error("The story needs the steps BuildTable and HireStaff");
    }
    Start(IRunStory());
    Log::Info("Install version {}", Device::Info().version);
    TovelFirebaseManager::Instance->SetUserProperty("Install_Version", Device::Info().version);
}

// Plays the chapters in order, each awaited before the next. The job is not kept in stepRoutine,
// so OnCloseTutorial can take down the spotlight but cannot stop the story.
Routine Tutorials::IRunStory() {
    UIManager::instance->HideOrShowUI(false);
    // Set before the first pause, so that Step cannot start an ordinary step during it.
    IsShow = IsRunStory = IsBlockInput = true;
    CameraMove::instance->Story1();
    co_await Seconds(kPauseSeconds);

    Log::Info("Start Story 1");
    co_await TellTwoLines(kWelcomeText, kFirstGuestText);
    GameManager::instance->SpawnCustomer_Story();
    Log::Info("Finish Story 1");

    co_await TellBuildTable();
    co_await TellHireStaff();
    co_await TellKitchen();
    // The guest ends the story by finishing the meal.
    while (IsRunStory) co_await Seconds(kPauseSeconds);
    // The loop above looks once a second, so this can come up to a second after IsRunStory is
    // cleared.
    PassedStory();
}

Routine Tutorials::TellTwoLines(int firstTextID, int secondTextID) {
    speech->Enter(Slide);
    co_await speech->Say(GameText::GetTextByID(firstTextID));
    speech->Leave();
    co_await Seconds(kPauseSeconds);
    speech->Enter(Pop);
    co_await speech->Say(GameText::GetTextByID(secondTextID));
    speech->Leave();
}

Routine Tutorials::TellBuildTable() {
    Log::Info("Start Story 2");
    Log::Info("-----Story 2----Waiting Customer To Lobby....");
    co_await Until([this] { return IsReadyShowTutBuildTable; });
    Log::Info("-----Story 2----Show Tut BuildTable ");
    // The story bypasses StartStep, so it sets the current step itself; GetTutorialStep and
    // FinishTutorial then work as they do for an ordinary step.
    currentTut = GetTutorial(TutorialStepID::BuildTable, kFirstWorld);
    for (const int textID : currentTut->textLocalizeIds) {
        speech->Enter(Either);
        co_await speech->Say(GameText::GetTextByID(textID));
        speech->Leave();
        // Real time, cut short while a finger is down, unlike the fixed pause in TellTwoLines.
        co_await TutorialSpeech::Hold(kPauseSeconds);
    }
    // Returns once the spotlight's delay has begun, not when the table is built. The wait for the
    // guest to sit down, in TellHireStaff, is what holds the story until then.
    co_await ShowInScene(*currentTut);
    Log::Info("Finish Story 2");
}

Routine Tutorials::TellHireStaff() {
    Log::Info("Start Story 3");
    Log::Info("-----Story 3----Waiting to customer sit in table");
    co_await Until([this] { return IsReadyShowTutHireStaff; });
    Log::Info("-----Story 3----Show Tut HireStaff ");
    // The spotlight on the table gave input back, so it has to be refused again for these lines.
    IsBlockInput = true;
    CameraMove::instance->StopFollowStory();
    // currentTut is still the BuildTable step here, so the camera goes to that step's position.
    // Moved below the next line, this would use the position of HireStaff.
    CameraMove::instance->ChangePosition(currentTut->cameraPos, {}, kSceneViewSize);
    currentTut = GetTutorial(TutorialStepID::HireStaff, kFirstWorld);
    for (const int textID : currentTut->textLocalizeIds) {
        speech->Enter(Either);
        co_await speech->Say(GameText::GetTextByID(textID));
    }
    // Starts the delayed spotlight, which gives input back after 0.3 seconds; the player needs
    // that to hire the waiter awaited below.
    ChangeBlockerPos(Vec2(currentTut->blockerCenterPos), kSpotlightSeconds, kSceneHole);
    speech->Leave();

    // Both must hold: with the waiter hired but a popup still open, the kitchen chapter would
    // begin behind the popup.
    co_await Until([] { return HasWaiter() && !UIManager::instance->isHasPopupOnScene; });
    // From here GetTutorialStep answers None, and FinishTutorial does nothing.
    currentTut = nullptr;
    Log::Info("Finish Story 3");
}

Routine Tutorials::TellKitchen() {
    Log::Info("Start Story 4");
    Log::Info("-----Story 4----Intro Kitchen");
    IsBlockInput = true;
    co_await Seconds(kPauseSeconds);
    // Needs the kitchen's config to list at least one staff position, as front() of an empty list
    // is undefined.
    CameraMove::instance->SetTargetFollow(
        GameManager::instance->KitchenRoom->GetStaffSetting()->config->staffPositions.front());
    co_await TutorialSpeech::Hold(kKitchenLookSeconds);
    co_await TellTwoLines(kKitchenText, kServingText);
    // Set only after the last line, so whoever waits on it does not go ahead while the kitchen is
    // being explained.
    IsFinishIntroKitchen = true;
    Log::Info("Finish Story 4");
    // Input comes back, but IsShow stays set until PassedStory, so gated panels remain shut
    // through the meal.
    IsBlockInput = false;
}

void Tutorials::PassedStory() {
    // Comes before ShowFirstView, because a camera that is still following somebody would not
    // glide.
    CameraMove::instance->StopFollow();
    IsShow = IsBlockInput = false;
    UIManager::instance->HideOrShowUI(true);
    // The player takes over here: the camera glides back, as it zooms out, to the view of a world just arrived in,
    // which keeps the signs clear of the interface that has just come back.
    CameraMove::instance->ShowFirstView(true);
    Settings::SetInt(kPassedStoryKey, 1);
}

// Searches the list as it stands, so a step already erased by FinishTutorial gives null. The world
// is compared too, which tells apart steps that share an id; of equal matches the first wins.
TutorialStep* Tutorials::GetTutorial(TutorialStepID stepID, int world) const {
    for (TutorialStep* step : steps) {
        if (step->stepID == stepID && step->levelRequire == world) return step;
    }
    return nullptr;
}

}  // namespace velliora
