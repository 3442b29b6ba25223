/*
 * Loads the selected world's scene on the first frame, so the selection must be stored before
 * then.
 */
#include "foundation/loading/LoadScene.h"

#include "engine/scene/Template.h"
#include "foundation/profile/ProfileManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(LoadScene);

void LoadScene::OnFirstFrame() {
    BeginLoading(WorldSceneName(ProfileManager::PlayerData().GetSelectedWorld()));
}

}  // namespace velliora
