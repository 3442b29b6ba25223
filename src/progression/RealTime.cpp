#include "progression/RealTime.h"

#include <algorithm>

#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "foundation/profile/ProfileManager.h"
#include "world/CustomTimeManager.h"

namespace velliora {

namespace {

DateTime Now() {
    return ProfileManager::PlayerData().timeManager->Now();
}

}  // namespace

std::string DateIn(double seconds) {
    return (Now() + TimeSpan::FromSeconds(seconds)).ToString();
}

double SecondsSince(std::string_view date) {
    const auto moment = DateTime::Parse(date);
    return moment ? (Now() - *moment).TotalSeconds() : 0;
}

double TimeAwaySince(std::string_view date) {
    return TimeAway(SecondsSince(date));
}

double TimeAway(double secondsSince) {
    return std::max(secondsSince, 0.0);
}

float RealDeltaWhileRunning() {
    return Time::Delta() > 0 ? Time::UnscaledDelta() : 0;
}

}  // namespace velliora
