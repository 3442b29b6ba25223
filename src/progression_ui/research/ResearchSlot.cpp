/*
 * Shows one recipe as a slot that mirrors the research manager and holds no progress of its own.
 * InitDataResearch ties the slot to a recipe and must come before Reload, which asks the manager
 * for the recipe's state and picks one look through Dress. Between reloads, Step only moves the
 * progress bar and pulses the markers; a tap goes on to the panel, which shows the detail.
 */
#include "progression_ui/research/ResearchSlot.h"

#include "progression/research/ResearchManager.h"
#include "progression_ui/research/PanelResearch.h"
#include "ui/PanelTools.h"

namespace velliora {

namespace {

constexpr float kShortestPulseGap = 2, kLongestPulseGap = 4;
constexpr float kPulseStrength = 0.3f, kPulseSeconds = 0.5f;

const ResearchManager& Manager() {
    return *ProfileManager::PlayerData().researchManager;
}

}  // namespace

REGISTER_BEHAVIOUR(ResearchSlot);

void ResearchSlot::Bind(FieldReader& field) {
    field("imgIcon", imgIcon);
    field("imgTextLevelBG", imgTextLevelBG);
    field("imgBG", imgBG);
    field("imgProcess", imgProcess);
    field("txtName", txtName);
    field("txtDish", txtDish);
    field("btnTechSlot", btnTechSlot);
    field.Required("normal", normal);
    field.Required("done", done);
    field.Required("disabled", disabled);
    field("objCanUpgrade", objCanUpgrade);
    field("objUpgradeDone", objUpgradeDone);
    field("objOnUpgrade", objOnUpgrade);
    field("objDisable", objDisable);
    field("objProcess", objProcess);
    field("objOnselect", objOnselect);
    field("vectorScaleUp", vectorScaleUp);
    field("duration", duration);
}

void ResearchSlot::OnCreate() {
    // Drawn once per slot, between 2 and 4 seconds, and kept for the slot's lifetime.
    timeReAnim = Random::Range(kShortestPulseGap, kLongestPulseGap);
    OnTap(btnTechSlot, SoundID::BUTTON_CLICK, this, &ResearchSlot::Select);
}

void ResearchSlot::InitDataResearch(ResearchName name) {
    const Research& research = *ProfileManager::Config().researchDataConfig->GetResearch(name);
    researchName = name;
    node->name = EnumName(name);
    // Serves as the divisor for the progress bar in Step.
    timeTotal = static_cast<float>(research.timeBlock);
    imgIcon->SetSprite(research.icon);
    txtDish->SetText(research.strName);
    ChangeNameResearch();
}

void ResearchSlot::ChangeNameResearch() {
    txtName->SetText("Lv." + ToText(Manager().GetLevelByName(researchName)));
}

// The first matching state wins, so the order matters: a locked recipe shows as locked whatever
// else holds, and a running one shows as running even if the next level is affordable.
// CanUpgradeMode also needs a free researcher; with all of them busy, the slot falls back to its
// plain or level zero look.
void ResearchSlot::Reload() {
    const ResearchManager& manager = Manager();
    ChangeNameResearch();
    if (!manager.IsUnlockResearch(researchName)) return Lock();
    if (manager.IsMaxLevel(researchName)) return UpgradeDoneMode();
    if (manager.CheckCurrentResearch(researchName)) return UpgradeMode();
    if (manager.IsEnoughResearchValue(researchName) && !manager.IsMaxResearcherWorking()) return CanUpgradeMode();
    manager.GetLevelByName(researchName) > 0 ? NormalMode() : LevelZeroMode();
}

void ResearchSlot::Dress(const Node* marker, const Look& look) {
    // At most one marker is on. A null marker matches none of the four and so hides them all.
    for (Node* other : {objDisable, objUpgradeDone, objOnUpgrade, objCanUpgrade}) other->SetActive(other == marker);
    // Reads the marker's state, so it has to follow the loop that sets it.
    objProcess->SetActive(objOnUpgrade->IsActive());
    imgBG->SetSprite(look.background);
    imgTextLevelBG->SetColor(look.label);
    imgIcon->SetColor(look.icon);
}

void ResearchSlot::Step() {
    timeAnim += Time::Delta();
    if (timeAnim > timeReAnim) Pulse();
    // The manager gives the time left, so the fraction is turned round: with 60 seconds in total
    // and 15 left, the bar stands at 1 - 15 / 60 = 0.75.
    if (objProcess->IsActive()) imgProcess->SetAmount(1 - Manager().GetTimeCoolDown(researchName) / timeTotal);
}

void ResearchSlot::Pulse() {
    timeAnim = 0;
    // Hidden markers are pulsed too, which spares a check of the current state.
    for (Node* marker : {objOnUpgrade, objCanUpgrade}) Tween(marker).PunchScale(kPulseStrength, kPulseSeconds);
}

void ResearchSlot::Select() {
    const auto showDetail = [this] { PanelResearch::instance->ShowDetail(researchName); };
    // The detail is opened from the effect's callback, which uses this slot and is therefore
    // wrapped in WhileAlive.
    UIManager::instance->effectTweener.ScaleObj(node, vectorScaleUp, duration, WhileAlive(this, showDetail));
}

void ResearchSlot::OnSelect() {
    objOnselect->SetActive(true);
}

void ResearchSlot::OnDeSelect() {
    objOnselect->SetActive(false);
}

}  // namespace velliora
