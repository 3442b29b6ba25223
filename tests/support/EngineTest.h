#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/data/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace velliora {

/// A bare engine with the game's assets, a scripted clock and settings in memory.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void Frames(int count) {
        for (; count > 0; --count) {
            now = now + TimeSpan::FromSeconds(kFrame);
            engine.Frame(kFrame);
        }
    }
    void Pass(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

    /// Builds and wakes a node that is described in JSON, under the scene's root.
    static Node* Build(std::string_view json) {
        Node* node = BuildNode(Assets::Templates().ExpandValue(Data::Parse(json, "test")), Scenes::Root());
        node->Wake();
        return node;
    }

    DateTime now = *DateTime::Parse("2030-01-07T12:00:00");
    Engine engine{{.assetsFolder = FindAssetsFolder(), .wallClock = [this] { return now; }}};
};

}  // namespace velliora
