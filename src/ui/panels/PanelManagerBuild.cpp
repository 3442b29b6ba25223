/*
 * Presents one unbuilt room and builds it on request. Show copies the room's data and price into
 * the panel, Step keeps buttons and warnings in line with what the player has, and OnBuild builds,
 * charges and closes. Both work from what Show stored, so Show has to come first.
 */
#include "ui/panels/PanelManagerBuild.h"

#include "foundation/events/EventManager.h"
#include "ui/PanelTools.h"
#include "ui/TutorialHints.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(PanelManagerBuild);

namespace {
constexpr int kStarRequireText = 472;
}

void PanelManagerBuild::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("imgBuild", imgBuild);
    field("txtBuildName", txtBuildName);
    field("txtBuildDes", txtBuildDes);
    field("txtEnergyRequire", txtEnergyRequire);
    field("txtCashRequire", txtCashRequire);
    field("txtStarRequire", txtStarRequire);
    field("btnBuild", btnBuild);
    field("btnGoPower", btnGoPower);
    field("btnClose", btnClose);
    field("grStarRequire", grStarRequire);
    field("grEnergyRequire", grEnergyRequire);
    field("grEnergyAndMoneyRequire", grEnergyAndMoneyRequire);
    field("warningCash", warningCash);
}

void PanelManagerBuild::OnCreate() {
    UIPanel::OnCreate();
    OnTap(btnBuild, SoundID::BUTTON_CLICK, this, &PanelManagerBuild::OnBuild);
    OnTap(btnClose, SoundID::BUTTON_CLICK, this, &PanelManagerBuild::OnClose);
    btnGoPower->clicked.Connect(this, &PanelManagerBuild::GoToPowerRoom);
}

void PanelManagerBuild::Show(RoomID buildTarget, int groupID) {
    const BuildData& data = GameManager::instance->buildData;
    const BuildDataSetting* entry = data.GetData(buildTarget);
    // A room without build data closes the panel at once and leaves the fields of the room shown
    // before untouched.
    if (!entry) return OnClose();
    // Copied by value, so that Step and OnBuild needn't look the room up again.
    buildData = *entry;
    GroupID = groupID;
    price = static_cast<float>(data.GetBuildCashPrice(buildTarget));

    imgBuild->SetSprite(buildData.sprBuild);
    txtBuildName->SetText(ToUpper(buildData.GetBuildName()));
    txtBuildDes->SetText(buildData.GetDes());
    txtEnergyRequire->SetText(ToText(buildData.energyRequire));
    // A room that needs no energy hides this requirement instead of showing a zero.
    grEnergyRequire->SetActive(buildData.energyRequire > 0);
    txtCashRequire->SetText(BigNumber(price).IntToString());
    txtStarRequire->SetText(FormatText(GameText::GetTextByID(kStarRequireText), buildData.starRequire));
    ShowWhatIsLacking();
    if (TutorialHints::IsShown()) TutorialHints::MoveTo(*btnBuild->node);
}

void PanelManagerBuild::Step() {
    // Cash, energy and stars can change while the panel is open, so the check is repeated at each
    // step.
    ShowWhatIsLacking();
}

// Missing stars take precedence: the star group then replaces the energy and cash group, and
// neither the power button nor the cash warning shows, even if those are short too. With enough
// stars, each of the two appears for its own shortage, so both can show at once.
void PanelManagerBuild::ShowWhatIsLacking() {
    const bool hasCash = GameManager::instance->IsEnoughCash(price);
    const bool hasEnergy = GameManager::instance->IsEnoughEnergy(buildData.energyRequire);
    const bool hasStars = ProfileManager::PlayerData().GetTotalStarEarned() >= buildData.starRequire;
    btnBuild->SetInteractable(hasCash && hasEnergy && hasStars);
    SetShown(grStarRequire, !hasStars);
    SetShown(grEnergyAndMoneyRequire, hasStars);
    SetShown(btnGoPower, hasStars && !hasEnergy);
    SetShown(warningCash, hasStars && !hasCash);
}

void PanelManagerBuild::OnBuild() {
    if (TutorialHints::IsShown()) TutorialHints::FinishAndClose();
    GameManager& game = *GameManager::instance;
    // The button's state dates from the last refresh, so cash and energy are read again before
    // anything is built or charged.
    if (!game.IsEnoughCash(price) || !game.IsEnoughEnergy(buildData.energyRequire)) return;
    // Taken before BuildRoom, so the charge is the price that was just checked, even if the field
    // changes during the build.
    const float amount = price;
    game.BuildRoom(buildData.buildTarget, GroupID);
    EventManager::TriggerEvent(EventName::UpdateEnergy);
    ProfileManager::PlayerData().ConsumeCash(amount);
    OnClose();
}

void PanelManagerBuild::OnClose() {
    UIManager::instance->ClosePanelManagerBuild();
}

void PanelManagerBuild::GoToPowerRoom() {
    GameManager::instance->GoToPowerRoom();
}

}  // namespace velliora
