/*
 * Draws the star rank. UpdateStarUpgrade redraws icon, number and bar when called, whereas Step
 * checks the reward dot again each time, using the star count that the last update stored.
 */
#include "ui/hud/UIStarUpgradeProcess.h"

#include "ui/PanelTools.h"
#include "ui/hud/StarSpan.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIStarUpgradeProcess);

namespace {
constexpr int kSecondRankStars = 10;
constexpr int kThirdRankStars = 30;
constexpr float kPunch = 0.5f;
constexpr float kPunchSeconds = 0.4f;
}  // namespace

void UIStarUpgradeProcess::Bind(FieldReader& field) {
    field.Required("sprsRanking", sprsRanking);
    field("imgRanking", imgRanking);
    field("txtRanking", txtRanking);
    field("imgProcessCurrentMap", imgProcessCurrentMap);
    field("notifyRank", notifyRank);
}

void UIStarUpgradeProcess::OnCreate() {
    instance = this;
    // Set before the first update, so that stars already earned don't set off the punch.
    lastStar = ProfileManager::PlayerData().GetTotalStarEarned();
    UpdateStarUpgrade();
}

void UIStarUpgradeProcess::Step() {
    notifyRank->SetActive(star > 0 && ProfileManager::PlayerData().ResourceSave.countRewardRank < star);
}

void UIStarUpgradeProcess::UpdateStarUpgrade() {
    const PlayerData& player = ProfileManager::PlayerData();
    star = player.GetTotalStarEarned();
    if (star != lastStar) Tween(txtRanking).PunchScale(kPunch, kPunchSeconds);
    lastStar = star;

    // Each comparison adds 0 or 1 to the index: 9 stars give sprite 0, 10 give 1 and 30 give 2.
    imgRanking->SetSprite(sprsRanking[(star >= kSecondRankStars) + (star >= kThirdRankStars)]);
    txtRanking->SetText(ToText(star));

    const StarSpan span = StarSpan::After(star);
    // With 1 star and 70 points the span starts at 40 and is 60 long, so 30 are gathered and the
    // bar is half full.
    currentProcessPerStar = span.Gathered(player.GetTotalUpgradeProcess());
    imgProcessCurrentMap->SetAmount(currentProcessPerStar / span.length);
}

}  // namespace velliora
