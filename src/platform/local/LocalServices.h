#pragma once

#include "platform/Services.h"
#include "platform/local/LocalAdMediator.h"
#include "platform/local/LocalAdNetwork.h"
#include "platform/local/LocalDatabase.h"
#include "platform/local/LocalNotifications.h"
#include "platform/local/LocalRemoteConfig.h"
#include "platform/local/LocalReporting.h"
#include "platform/local/LocalReview.h"
#include "platform/local/LocalStore.h"

namespace velliora::platform {

/// A stand-in for each of a phone's services, working with no network from files in the data folder.
class LocalServices : public Services {
public:
    /// Needs a running engine. With no folder, nothing is kept.
    explicit LocalServices(const std::string& dataFolder);

    LocalAdNetwork& GetAdNetwork() override { return adNetwork; }
    LocalAdMediator& GetAdMediator() override { return adMediator; }
    LocalAnalytics& GetAnalytics() override { return analytics; }
    LocalAttribution& GetAttribution() override { return attribution; }
    LocalRemoteConfig& GetRemoteConfig() override { return remoteConfig; }
    LocalDatabase& GetDatabase() override { return database; }
    LocalStore& GetStore() override { return store; }
    LocalReview& GetReview() override { return review; }
    LocalNotifications& GetNotifications() override { return notifications; }

private:
    LocalServices(Responder& responder, const std::string& dataFolder);

    LocalAdNetwork adNetwork;
    LocalAdMediator adMediator;
    LocalAnalytics analytics;
    LocalAttribution attribution;
    LocalRemoteConfig remoteConfig;
    LocalDatabase database;
    LocalStore store;
    LocalReview review;
    LocalNotifications notifications;
};

}  // namespace velliora::platform
