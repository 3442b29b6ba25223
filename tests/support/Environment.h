#pragma once

#include <cstdlib>

#include "engine/core/Format.h"

namespace velliora {

/// A number from the environment, by which an endurance test is asked for its long form.
inline int FromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? ParseInt(text).value() : otherwise;
}

}  // namespace velliora
