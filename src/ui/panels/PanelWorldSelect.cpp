/*
 * Lists the worlds, one WorldInfoItem for each entry of the world table, under the player's star
 * total. The items are built once and then update themselves; only the total is written on each
 * showing.
 */
#include "ui/panels/PanelWorldSelect.h"

#include "progression/worlds/WorldDataAsset.h"
#include "ui/PanelTools.h"
#include "ui/TutorialHints.h"
#include "ui/panels/WorldInfoItem.h"

namespace velliora {

REGISTER_BEHAVIOUR(PanelWorldSelect);

void PanelWorldSelect::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("exitBtn", exitBtn);
    field("worldItemContainer", worldItemContainer);
    field("starCountTxt", starCountTxt);
}

void PanelWorldSelect::OnCreate() {
    UIPanel::OnCreate();
    exitBtn->clicked.Connect(this, &PanelWorldSelect::OnClose);
}

void PanelWorldSelect::OnShown() {
    // The child count doubles as the mark that the list is built; a second SetUp would add every
    // world again.
    if (worldItemContainer->ChildCount() == 0) SetUp();
    starCountTxt->SetText(ToText(ProfileManager::PlayerData().GetTotalStarEarned()));
}

void PanelWorldSelect::SetUp() {
    for (const WorldBaseData& world : ProfileManager::Config().worldDataAsset->worldBaseDatas) {
        Instantiate<WorldInfoItem>("Worlds/Item", worldItemContainer)->Setup(world);
    }
}

void PanelWorldSelect::Step() {
    // Having this panel open is all that the tutorial step asks for.
    if (TutorialHints::IsAt(TutorialStepID::SelectNewWorld)) TutorialHints::FinishAndClose();
}

void PanelWorldSelect::OnClose() {
    UIManager::instance->ClosePanelWorldSelect();
}

}  // namespace velliora
