#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/animation/Clip.h"
#include "engine/core/Ambient.h"
#include "engine/data/Library.h"

namespace velliora {

/// The controllers under assets/animation, each read once when it is first asked for.
class Controllers : public Ambient<Controllers> {
public:
    Controllers();

    static std::shared_ptr<const Controller> Load(const std::string& name);
    static Library& Definitions() { return Get().library; }
    /// Reads the files anew and forgets what was loaded.
    static void Reread();

private:
    Library library;
    std::map<std::string, std::shared_ptr<const Controller>> cache;
};

}  // namespace velliora
