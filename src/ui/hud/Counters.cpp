/*
 * Fills the HUD's texts from the player's data and the `GameManager`. Most counters fetch their
 * figure each frame and pass it through `ShowCount`, which acts only when the text differs. Income
 * per hour runs on a timer instead, and the clock writes its text directly.
 */
#include "ui/hud/Counters.h"

#include <algorithm>

#include "ui/PanelTools.h"
#include "world/CustomTimeManager.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(UITextMoney);
REGISTER_BEHAVIOUR(UITextCashProfitPerHour);
REGISTER_BEHAVIOUR(UITextEnergy);
REGISTER_BEHAVIOUR(UITextReputation);
REGISTER_BEHAVIOUR(UITextTicket);
REGISTER_BEHAVIOUR(UITextTime);

namespace {
constexpr float kIncomeRefreshSeconds = 10;
constexpr float kPunch = 0.12f;
constexpr float kPunchSeconds = 0.25f;
}  // namespace

void ShowCount(Text& counter, const std::string& text) {
    // Counters call this every frame, so without this check the punch would start over each time.
    if (counter.GetText() == text) return;
    // An empty text is being filled for the first time, which is no change worth a punch.
    if (!counter.GetText().empty()) Tween(&counter).PunchScale(kPunch, kPunchSeconds);
    counter.SetText(text);
}

void UITextMoney::Bind(FieldReader& field) {
    field("txtMoney", txtMoney);
}

// The formatted text is what gets compared, so a change in cash too small to alter it causes no
// punch.
void UITextMoney::UpdateMoney() {
    ShowCount(*txtMoney, BigNumber(ProfileManager::PlayerData().GetCash()).ToString());
}

void UITextCashProfitPerHour::Bind(FieldReader& field) {
    field("txtCash", txtCash);
}

// Shows a figure at once, since the timer starts at zero and would leave the text unset for the
// first 10 seconds.
void UITextCashProfitPerHour::OnFirstFrame() {
    UpdateProfitPerHour();
}

void UITextCashProfitPerHour::Step() {
    timeUpdate += Time::Delta();
    if (timeUpdate < kIncomeRefreshSeconds) return;
    timeUpdate = 0;
    UpdateProfitPerHour();
}

void UITextCashProfitPerHour::UpdateProfitPerHour() {
    txtCash->SetText(BigNumber(GameManager::instance->GetIncomePerHour()).IntToString() + "/H");
}

void UITextEnergy::Bind(FieldReader& field) {
    field("btnGoRoom", btnGoRoom);
    field("txtEnergy", txtEnergy);
}

// Overrides the base to connect the button, so it must call the base itself to get the first
// refresh.
void UITextEnergy::OnFirstFrame() {
    btnGoRoom->clicked.Connect(this, [] { GameManager::instance->GoToPowerRoom(); });
    HudCounter::OnFirstFrame();
}

void UITextEnergy::UpdateEnergy() {
    const int maxEnergy = GameManager::instance->GetPowerRoomEnergy();
    // Use can exceed production, and the figure then stops at 0: 50 produced and 20 used show
    // 30/50, while 60 used show 0/50.
    const int currentEnergy = std::max(0, maxEnergy - GameManager::instance->GetTotalEnergyUsed());
    ShowCount(*txtEnergy, FormatText("{0}<color=yellow>/{1}</color>", currentEnergy, maxEnergy));
}

void UITextReputation::Bind(FieldReader& field) {
    field("txtTicket", txtTicket);
}

// Shows the research value, although the text is bound as `txtTicket`, the same name that the
// ticket counter uses.
void UITextReputation::Refresh() {
    ShowCount(*txtTicket, ToText(ProfileManager::PlayerData().GetResearchValue()));
}

void UITextTicket::Bind(FieldReader& field) {
    field("txtTicket", txtTicket);
}

void UITextTicket::Refresh() {
    ShowCount(*txtTicket, ToText(ProfileManager::PlayerData().ResourceSave.adTicket));
}

void UITextTime::Bind(FieldReader& field) {
    field("txtTime", txtTime);
    field("iconSunny", iconSunny);
    field("iconMoon", iconMoon);
}

// One `IsDark` answer drives both icons in opposite senses, so exactly one of them is switched on.
void UITextTime::Step() {
    const CustomTimeManager& clock = *ProfileManager::PlayerData().timeManager;
    txtTime->SetText(clock.ToString());
    iconSunny->SetActive(!clock.IsDark());
    iconMoon->SetActive(clock.IsDark());
}

}  // namespace velliora
