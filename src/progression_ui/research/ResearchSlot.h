#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "progression/research/ResearchName.h"

namespace velliora {

class Button;
class Image;
class Text;

/// One recipe in the research tree: its level, and what can be done with it now.
class ResearchSlot : public Behaviour {
public:
    ResearchName researchName = ResearchName::HotDogs;

    void InitDataResearch(ResearchName name);
    /// Refreshes the level label.
    void ChangeNameResearch();
    /// Refreshes the label and takes the state that the recipe is in.
    void Reload();

    void Lock() { Dress(objDisable, disabled); }
    void UpgradeDoneMode() { Dress(objUpgradeDone, done); }
    void UpgradeMode() { Dress(objOnUpgrade, normal); }
    void CanUpgradeMode() { Dress(objCanUpgrade, normal); }
    void LevelZeroMode() { Dress(nullptr, disabled); }
    void NormalMode() { Dress(nullptr, normal); }

    /// Opens the recipe's detail.
    void Select();
    void OnSelect();
    void OnDeSelect();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void Step() override;

private:
    struct Look {
        std::string background;
        Color label;
        Color icon;

        void Fields(auto& field) {
            field.Required("background", background);
            field("label", label);
            field("icon", icon);
        }
    };

    void Dress(const Node* marker, const Look& look);
    void Pulse();

    Ref<Image> imgIcon, imgTextLevelBG, imgBG, imgProcess;
    Ref<Text> txtName, txtDish;
    Ref<Button> btnTechSlot;
    Look normal, done, disabled;
    Ref<Node> objCanUpgrade, objUpgradeDone, objOnUpgrade, objDisable, objProcess, objOnselect;
    Vec3 vectorScaleUp{1};
    float duration = 0.1f;
    float timeTotal = 1;   ///< Seconds that the first research takes.
    float timeAnim = 0;    ///< Seconds since the markers pulsed.
    float timeReAnim = 0;  ///< Each slot has its own pace, so that they do not pulse in step.
};

}  // namespace velliora
