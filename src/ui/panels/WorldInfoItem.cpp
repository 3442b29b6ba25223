/*
 * Shows one world of the world list and lets the player open it or travel there. Setup ties the
 * item to its entry in the world table, and from then on Step redraws it from the player's data,
 * by ShowEvent for the Christmas world and by ShowProgress for the others. Both end in ShowAction,
 * which leaves at most one of the four things in the button's place visible.
 */
#include "ui/panels/WorldInfoItem.h"

#include "event/ChristmasEventManager.h"
#include "progression/worlds/WorldDataAsset.h"
#include "ui/PanelTools.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(WorldInfoItem);

namespace {
constexpr int kEventRunningText = 406;
constexpr int kEventComingText = 407;
constexpr Color kUnlockedInk = Color::Hex(0x0F2139);
}  // namespace

void WorldInfoItem::Bind(FieldReader& field) {
    field("worldBG", worldBG);
    field("bg", bg);
    field("resIcon", resIcon);
    field("resNameTxt", resNameTxt);
    field("resDesTxt", resDesTxt);
    field("requireStar", requireStar);
    field("requireStarTxt", requireStarTxt);
    field("objCash", objCash);
    field("txtCash", txtCash);
    field("travelBtn", travelBtn);
    field("alreadyHereAlert", alreadyHereAlert);
    field("ableToOpenBtn", ableToOpenBtn);
    field("unAbleToOpenBtn", unAbleToOpenBtn);
    field("eventTime", eventTime);
    field("txteventTime", txteventTime);
}

void WorldInfoItem::OnCreate() {
    travelBtn->clicked.Connect(this, &WorldInfoItem::OnTravel);
    ableToOpenBtn->clicked.Connect(this, &WorldInfoItem::OnOpenWorld);
}

void WorldInfoItem::Setup(const WorldBaseData& info) {
    currentWorldBaseData = &info;
    selectedWorld = info.selectedWorld;
    ShowNames();
}

// The names are not part of Step, so they are fetched again on each showing, in case the language
// has changed since. Before Setup there is no entry to read them from.
void WorldInfoItem::OnShown() {
    if (currentWorldBaseData) ShowNames();
}

void WorldInfoItem::ShowNames() {
    resNameTxt->SetText(currentWorldBaseData->GetName());
    resDesTxt->SetText(currentWorldBaseData->GetDes());
}

void WorldInfoItem::Step() {
    if (!currentWorldBaseData) return;
    txtCash->SetText(BigNumber(ProfileManager::PlayerData().GetCashByWorld(selectedWorld)).IntToString());
    if (selectedWorld == kChristmasWorld) {
        ShowEvent();
    } else {
        ShowProgress();
    }
}

void WorldInfoItem::ShowProgress() {
    const PlayerData& player = ProfileManager::PlayerData();
    const bool unlocked = player.IsWolrdUnlocked(selectedWorld);
    const int starToUnlock = currentWorldBaseData->starNeededToUnlock;
    resIcon->SetSprite(currentWorldBaseData->restaurantIcon);
    // The negated flag is the index: an unlocked world takes bg[0], a locked one bg[1].
    worldBG->SetSprite(bg[!unlocked]);
    resNameTxt->SetColor(unlocked ? kUnlockedInk : Color{});
    resDesTxt->SetColor(unlocked ? kUnlockedInk : Color{});
    requireStarTxt->SetText(ToText(starToUnlock));
    eventTime->SetActive(false);
    objCash->SetActive(unlocked);
    requireStar->SetActive(!unlocked);
    if (unlocked) {
        ShowAction(selectedWorld == player.selectedWorld ? alreadyHereAlert.Get() : travelBtn->node);
    } else {
        // Reaching the number exactly is enough: with 20 stars needed, 19 show the closed button
        // and 20 the one that opens the world.
        ShowAction(player.GetTotalStarEarned() < starToUnlock ? unAbleToOpenBtn.Get() : ableToOpenBtn->node);
    }
}

void WorldInfoItem::ShowEvent() {
    const PlayerData& player = ProfileManager::PlayerData();
    const ChristmasEventManager& event = *player.christmasEventManager;
    const bool isRunning = event.IsHasEvent();
    // With no event running or announced, the whole item is switched off instead of showing an
    // empty timer.
    if (!isRunning && !event.IsInCommingEvent()) return node->SetActive(false);

    const bool canTravel = isRunning && player.selectedWorld != kChristmasWorld;
    requireStar->SetActive(false);
    // The timer and the travel button exclude each other. The timer shows while the event is still
    // to come, and also while it runs if the player is already in that world; in both cases
    // ShowAction gets nullptr, so the alert for the current world stays hidden too.
    eventTime->SetActive(!canTravel);
    ShowAction(canTravel ? travelBtn->node : nullptr);
    txteventTime->SetText(GameText::GetTextByID(isRunning ? kEventRunningText : kEventComingText) + ": " +
                          (isRunning ? event.RemainTimeToString() : event.RemainIncomingTimeToString()));
}

void WorldInfoItem::ShowAction(const Node* action) {
    for (Node* each : {travelBtn->node, alreadyHereAlert.Get(), ableToOpenBtn->node, unAbleToOpenBtn.Get()}) {
        each->SetActive(each == action);
    }
}

// The stars are not checked here, as ShowProgress offers this button only when there are enough of
// them. The world is unlocked before the journey starts, so that it is already the player's when
// the scene loads.
void WorldInfoItem::OnOpenWorld() {
    ProfileManager::PlayerData().UnlockWorld(selectedWorld);
    OnTravel();
}

void WorldInfoItem::OnTravel() {
    ShowAction(nullptr);
    GameManager::instance->LoadScene(selectedWorld);
}

}  // namespace velliora
