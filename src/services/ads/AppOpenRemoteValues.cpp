/*
 * Fetches the four app-open settings from the remote configuration in one go, logs them and
 * returns them as a plain value that no longer depends on the remote manager.
 */
#include "services/ads/AppOpenRemoteValues.h"

#include "engine/core/Log.h"
#include "services/remote/TovelFirebaseManager.h"

namespace velliora {

// The remote manager must exist before this is called. The result is a snapshot, so later remote
// changes need another call.
AppOpenRemoteValues AppOpenRemoteValues::Read() {
    using Tovel::Keys;
    const TovelFirebaseManager& remote = *TovelFirebaseManager::Instance;
    const AppOpenRemoteValues values{
        .isActive = remote.GetConfigValue(Keys::key_remote_aoa_active).BooleanValue(),
        .showsFirstTime = remote.GetConfigValue(Keys::key_remote_aoa_show_first_time_active).BooleanValue(),
        .secondsBetweenAds = remote.GetConfigValue(Keys::key_remote_aoa_time_between_step_load).DoubleValue(),
        .secondsAwayNeeded = remote.GetConfigValue(Keys::key_remote_aoa_pause_time_need_to_show_ads).DoubleValue(),
    };
    Log::Info("AOA active = {}", values.isActive);
    Log::Info("AOA active show first time = {}", values.showsFirstTime);
    Log::Info("AOA Load time = {}", values.secondsBetweenAds);
    Log::Info("AOA Pause time = {}", values.secondsAwayNeeded);
    return values;
}

}  // namespace velliora
