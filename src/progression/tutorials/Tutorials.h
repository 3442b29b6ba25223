#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "progression/tutorials/TutorialStepID.h"

namespace velliora {

class TutorialSpeech;
class UIFocusBlocker;
struct TutorialStep;

/// Leads the player through the first-run story and then through each step as it falls due.
/// Its flags are the gate that taps and panels consult.
class Tutorials : public Behaviour {
public:
    static inline Ref<Tutorials> instance;

    Ref<UIFocusBlocker> blocker;
    bool IsShow = false;        ///< A tutorial is on screen: no step starts, and gated panels stay shut.
    bool IsBlockInput = false;  ///< Lines are being spoken, or the camera or the spotlight is on its way.
    bool IsShowIntro = false;   ///< A panel's own lines are being spoken.

    // The story and its customer take turns through these.
    bool IsRunStory = false;
    bool IsReadyShowTutBuildTable = false;
    bool IsReadyShowTutHireStaff = false;
    bool IsFinishIntroKitchen = false;

    /// The step last made current, even if it is finished by now; None before the first.
    TutorialStepID GetTutorialStep() const;
    bool IsActiveOnScene() const;
    bool IsPassedStory() const;

    /// Marks the current step done for good.
    void FinishTutorial();
    /// Turns the spotlight off and, unless the story runs, clears IsShow. A step that has not got as far as its
    /// spotlight is cut short.
    void OnCloseTutorial();
    void ShowIntro(std::vector<std::string> texts);
    void ShowTutWakeupStaff();

    /// Puts the spotlight, `size` wide, on a widget.
    void OnShow(Node& target, int size);
    /// Refuses input for `delayTime` seconds, then puts the spotlight at `pos`, counted from the screen's centre.
    void ChangeBlockerPos(Vec2 pos, float delayTime, int size);
    /// The same, on a widget.
    void ChangeBlockerPos(Node& target, float delayTime, int size);
    void UpdateBlockerPos(Vec2 pos, int size);
    void OffBlocker();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void Step() override;
    void LateStep() override;

private:
    void StartStep(TutorialStep& step);
    Routine IShowTut();
    Routine IShowIntro(std::vector<std::string> texts);
    Routine IDelayShow(float delayTime);
    /// Glides to a step's target in the restaurant, and puts the spotlight on it.
    Routine ShowInScene(const TutorialStep& step);

    // The first-run story (TutorialsStory.cpp).
    void ConsiderStory();
    Routine IRunStory();
    Routine TellTwoLines(int firstTextID, int secondTextID);
    Routine TellBuildTable();
    Routine TellHireStaff();
    Routine TellKitchen();
    void PassedStory();
    TutorialStep* GetTutorial(TutorialStepID stepID, int world) const;

    static constexpr int kSceneViewSize = 20;
    static constexpr int kSceneHole = 300;
    static constexpr float kSpotlightSeconds = 0.3f;

    Ref<TutorialSpeech> speech;
    Ref<Node> inputShield;  ///< Swallows presses while IsBlockInput is set.
    Job stepRoutine;
    Job spotlightRoutine;
    // The profile's data owns the steps, and outlives every scene.
    std::vector<TutorialStep*> steps;
    TutorialStep* currentTut = nullptr;
};

}  // namespace velliora
