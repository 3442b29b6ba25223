#pragma once

namespace velliora {

/// The remote values that both app-open paths go by.
struct AppOpenRemoteValues {
    /// Reads and logs them.
    static AppOpenRemoteValues Read();

    bool isActive = false;
    bool showsFirstTime = false;
    double secondsBetweenAds = 0;
    double secondsAwayNeeded = 0;
};

}  // namespace velliora
