#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora {

/// The tab of one shop page.
class UIShopTabButton : public Behaviour {};

}  // namespace velliora
