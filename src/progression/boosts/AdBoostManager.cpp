/*
 * Counts three boosts down in real seconds and keeps them in one record with the moment of the
 * last count. LoadData and CountTimeAway take off the gap since that moment, and Update takes off
 * each frame's length. Both ways end in CountDown, which moves the moment on, so that no stretch
 * is counted twice. LoadData has to come first, since it restores the moment that the gap is
 * measured from.
 */
#include "progression/boosts/AdBoostManager.h"

#include <algorithm>

#include "engine/core/Find.h"
#include "engine/core/Random.h"
#include "engine/storage/Settings.h"
#include "engine/time/Time.h"
#include "foundation/numbers/TimeUtil.h"
#include "foundation/profile/ProfileManager.h"
#include "foundation/profile/StoredRecord.h"
#include "progression/RealTime.h"
#include "progression/boosts/BoostTime.h"
#include "progression/negotiation/NegotiationConfig.h"

namespace velliora {
namespace {

constexpr const char* kKey = "AdBoostManager";
constexpr float kBoostedTimeScale = 1.4f;
constexpr float kCapSeconds = AdBoostManager::hourMax * 3600;
/// This close to the cap, a boost is no longer sold.
constexpr float kFullMarginSeconds = 120;

const std::vector<NegotiationID>& Singers() {
    return ProfileManager::Config().singerConfig->negotiations;
}

void Extend(float& remaining, float seconds) {
    // With 7000 seconds left, 600 more give 7200, not 7600: what goes over the cap is lost.
    remaining = std::min(remaining + seconds, kCapSeconds);
}

}  // namespace

void AdBoostManager::LoadData() {
    LoadRecord(kKey, *this);
    // Replaces a kept ID that the configured list does not hold. The list must have at least one
    // singer, or at() throws.
    if (!GetSingerActive()) singerID = Singers().at(0).ID;
    if (timeOnlineLast.empty()) {
        remainBoostSeconds = 0;
        remainBoostX2SpeedSeconds = 0;
    }
    CountTimeAway();
}

void AdBoostManager::CountTimeAway() {
    // The gap is measured before CountDown overwrites timeOnlineLast. A second call right after
    // finds next to nothing left to take off.
    CountDown(static_cast<float>(TimeAwaySince(timeOnlineLast)));
}

void AdBoostManager::SaveData() {
    // Every Update sets the flag through CountDown, so the write is skipped only when nothing has
    // been counted or changed since the last one.
    if (IsChangeData) Write();
}

void AdBoostManager::Write() {
    IsChangeData = false;
    SaveRecord(kKey, *this);
}

std::string AdBoostManager::GetJsonData() const {
    return Settings::GetString(kKey);
}

void AdBoostManager::Update() {
    Time::SetScale(IsBoostSpeedActive() ? kBoostedTimeScale : 1);
    // Unscaled, or the speed boost would eat itself up: at a scale of 1.4 its 10 minutes would
    // last about 7.
    CountDown(Time::UnscaledDelta());
}

void AdBoostManager::CountDown(float seconds) {
    // A change like any other, so that a save holds the moment with the boosts that it counted.
    timeOnlineLast = DateNow();
    IsChangeData = true;
    for (float* remaining : {&remainBoostX2SpeedSeconds, &remainBoostSeconds, &remainBoostSeconds_Reputation}) {
        *remaining = std::max(*remaining - seconds, 0.0f);
    }
}

void AdBoostManager::AddMoreTime() {
    // Saved at once, as is the reputation boost. The tutorial and speed boosts only mark the
    // change and wait for SaveData.
    Extend(remainBoostSeconds, minuteAddValue * 60);
    Write();
}

void AdBoostManager::AddMoreTime_Reputation() {
    Extend(remainBoostSeconds_Reputation, minuteAddValue * 60);
    Write();
}

void AdBoostManager::AddMoreTimeTutorial() {
    IsPassTutorial = true;
    Extend(remainBoostSeconds, kTutorialBoostSeconds);
    IsChangeData = true;
}

void AdBoostManager::OnAcceptX2Speed() {
    remainBoostX2SpeedSeconds += minuteX2SpeedAddValue * 60;
    IsChangeData = true;
}

const NegotiationID* AdBoostManager::CreatSinger() {
    const NegotiationID& singer = Random::Pick(Singers());
    // Only the ID goes into the record; GetSingerActive finds the singer again by it.
    singerID = singer.ID;
    return &singer;
}

const NegotiationID* AdBoostManager::GetSingerActive() const {
    return FindBy(Singers(), &NegotiationID::ID, singerID);
}

bool AdBoostManager::IsFullBoostFinance() const {
    // 7200 - 120 = 7080, so the boost counts as full from 1 hour 58 minutes on.
    return remainBoostSeconds >= kCapSeconds - kFullMarginSeconds;
}

bool AdBoostManager::IsFullBoostReputation() const {
    return remainBoostSeconds_Reputation >= kCapSeconds - kFullMarginSeconds;
}

std::string AdBoostManager::FinanceRemainTimeToString() const {
    return ShortBoostTime(remainBoostSeconds, 2);
}

std::string AdBoostManager::FinanceRemainTimeToString2() const {
    return TimeUtil::RemainTimeToString(remainBoostSeconds);
}

std::string AdBoostManager::ReputationRemainTimeToString() const {
    return TimeUtil::RemainTimeToString(remainBoostSeconds_Reputation);
}

std::string AdBoostManager::X2SpeedRemainTimeToString() const {
    return MinutesAndSeconds(remainBoostX2SpeedSeconds, 1);
}

}  // namespace velliora
