/*
 * Brings in the remote values by a chain of callbacks: defaults, fetch, activation, then the
 * caller's onSuccess. A step that fails its check ends the chain without a call. Lookups pair the
 * stored text with the key's default, and the typed reads fall back from one to the other.
 */
#include "services/remote/FirebaseRemoteConfigManager.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "platform/RemoteConfig.h"
#include "platform/Services.h"
#include "services/remote/TovelFirebaseManager.h"

namespace velliora {
namespace {

using Tovel::Keys;

// Number defaults pass through AsNumber like the server's values, so they too must lie between 0
// and the largest int.
const std::vector<platform::RemoteConfig::Default> kDefaults = {
    {Keys::key_remote_aoa_active, false},
    {Keys::key_remote_aoa_time_between_step_load, 60},
    {Keys::key_remote_aoa_show_first_time_active, false},
    {Keys::key_remote_aoa_pause_time_need_to_show_ads, 60},
    {Keys::key_remote_interstital_capping_time_day1, 300},
    {Keys::key_remote_interstital_capping_time_day2, 300},
    {Keys::key_remote_room_pirce_w1, ""},
    {Keys::key_remote_room_pirce_w2, ""},
    {Keys::key_remote_room_vip_pirce_w2, ""},
    {Keys::key_remote_inter_reward_interspersed, true},
    {Keys::key_remote_inter_reward_interspersed_time, 10},
    {Keys::key_remote_active_banner_ads, false},
    {Keys::key_remote_free_ads, ""},
};

platform::RemoteConfig& Store() {
    return platform::Services::Get().GetRemoteConfig();
}

// Ignores case and outer spaces: " TRUE " is true, while "yes" is neither and gives none.
std::optional<bool> AsBool(std::string_view text) {
    std::string word(Trim(text));
    // Taken as unsigned char because std::tolower is undefined for other negative values.
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
    return std::nullopt;
}

std::optional<double> AsNumber(std::string_view text) {
    const auto number = ParseNumber(text);
    // The upper bound lets a caller turn the result into an int without overflow. "-5" gives none.
    return number && *number >= 0 && *number <= std::numeric_limits<int>::max() ? number : std::nullopt;
}

}  // namespace

bool ConfigValue::BooleanValue() const {
    return AsBool(text).value_or(AsBool(defaultText).value_or(false));
}

double ConfigValue::DoubleValue() const {
    // With the text "abc" and the default "60" this gives 60; if neither can be read, 0.
    return AsNumber(text).value_or(AsNumber(defaultText).value_or(0));
}

void FirebaseRemoteConfigManager::InitRemoteConfig(std::function<void()> onSuccess) {
    Store().SetDefaults(kDefaults, WhileAlive(this, [this, onSuccess] { FetchRemoteConfig(onSuccess); }));
}

void FirebaseRemoteConfigManager::FetchRemoteConfig(std::function<void()> onSuccess) {
    // Until the dependency check has set the app, the request is dropped and onSuccess with it.
    if (!TovelFirebaseManager::Instance->FirebaseApp) return;
    Log::Info("Fetching data...");
    Store().Fetch(TimeSpan{}, WhileAlive(this, [this, onSuccess] { ActivateFetched(onSuccess); }));
}

void FirebaseRemoteConfigManager::ActivateFetched(const std::function<void()>& onSuccess) {
    // The fetch calls back after a failure too, so the status decides.
    if (Store().LastFetchStatus() != platform::FetchStatus::Success) return;
    const auto report = [onSuccess] {
        Log::Info("Remote data loaded and ready (last fetch time {}).", Store().LastFetchTime().ToString());
        if (onSuccess) onSuccess();
    };
    // Fetched values are not served until activated, so onSuccess waits for this step.
    Store().Activate(WhileAlive(this, report));
}

ConfigValue FirebaseRemoteConfigManager::GetValues(const std::string& key) const {
    return {Store().GetValue(key), Store().GetDefault(key)};
}

}  // namespace velliora
