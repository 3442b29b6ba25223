/*
 * Builds the whole set of local services around one shared Responder.
 */
#include "platform/local/LocalServices.h"

#include "engine/scene/Scenes.h"

namespace velliora::platform {

// The Responder is created first, on a node of the persistent scene, and then handed to the
// private constructor, because each member needs it while being built.
LocalServices::LocalServices(const std::string& dataFolder)
    : LocalServices(*Scenes::Persistent()->AddChild("Platform")->Add<Responder>(), dataFolder) {}

LocalServices::LocalServices(Responder& responder, const std::string& dataFolder)
    : adNetwork(responder),
      adMediator(responder),
      analytics(responder, dataFolder),
      attribution(responder, dataFolder),
      remoteConfig(responder, dataFolder),
      database(responder, dataFolder),
      store(responder, dataFolder),
      review(responder),
      notifications(responder, dataFolder) {}

}  // namespace velliora::platform
