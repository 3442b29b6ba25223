/*
 * Gives the game one way in to its platform services, through getters that each return a
 * reference, so an implementation must have an object ready for each one. The service types are
 * only forward declared: callers include the header they need.
 */
#pragma once

#include "engine/core/Ambient.h"

namespace velliora::platform {

class AdMediator;
class AdNetwork;
class Analytics;
class Attribution;
class Database;
class Notifications;
class RemoteConfig;
class Review;
class Store;

/// What a phone would supply. The application picks one implementation: `platform::Services::Get().GetStore()`.
class Services : public Ambient<Services> {
public:
    virtual ~Services() = default;

    virtual AdNetwork& GetAdNetwork() = 0;
    virtual AdMediator& GetAdMediator() = 0;
    virtual Analytics& GetAnalytics() = 0;
    virtual Attribution& GetAttribution() = 0;
    virtual RemoteConfig& GetRemoteConfig() = 0;
    virtual Database& GetDatabase() = 0;
    virtual Store& GetStore() = 0;
    virtual Review& GetReview() = 0;
    virtual Notifications& GetNotifications() = 0;
};

}  // namespace velliora::platform
