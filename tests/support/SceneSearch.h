#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

namespace velliora {

/// Every behaviour of that kind in the scene, shown or not.
template <class T>
std::vector<T*> All() {
    return Scenes::Root()->GetAllInChildren<T>();
}

}  // namespace velliora
