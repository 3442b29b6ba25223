#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <sstream>

#include "drive/Driver.h"
#include "engine/scene/Scenes.h"
#include "foundation/profile/ProfileManager.h"
#include "support/TempFolder.h"

namespace velliora {

/// The whole game, headless, on a temporary data folder and a scripted clock. Nothing runs until `Launch`.
class GameTest : public testing::Test {
protected:
    /// A scene with every service and no restaurant, which is quick to start.
    static constexpr const char* kNoWorld = "Debug";

    /// Starts the game and runs its first frame. A game that is running is killed first.
    void Start(const std::string& scene = "") {
        Kill();
        options.dataFolder = folder.Path();
        options.scene = scene;
        driver = std::make_unique<Driver>(options);
    }
    /// Starts the game, and runs it until the boot bar is over and the services are up.
    void Launch(const std::string& scene = "") {
        Start(scene);
        Wait(scene.empty() ? 3.5 : 0.25);
    }
    /// Stops the game with no chance to save.
    void Kill() {
        if (driver) options.now = DateTime::Now();
        driver.reset();
    }
    void Quit() {
        EXPECT_TRUE(driver->game.engine.Quit());
        Kill();
    }
    /// Quits, stays away, and launches again.
    void Relaunch(double secondsAway = 0) {
        Quit();
        options.now = *options.now + TimeSpan::FromSeconds(secondsAway);
        Launch(std::string(options.scene));
    }

    void Wait(double seconds) { driver->Wait(seconds); }
    /// One of the driver's commands, such as "tap btnShop"; returns its answer.
    std::string Run(std::string_view command) { return driver->Run(command); }

    static PlayerData& Player() { return ProfileManager::PlayerData(); }
    /// The stand-ins, to make one fail: include platform/local/LocalServices.h.
    platform::LocalServices& Platform() { return *driver->game.services; }

    /// Files of the data folder.
    void WriteFile(const std::string& name, std::string_view text) const { folder.Write(name, text); }
    std::string ReadFile(const std::string& name) const { return folder.Read(name); }
    /// The events sent so far, each as its name followed by its parameters, if any: `GemEvent{"action":"Earn_Ads_5"}`.
    std::vector<std::string> Events(const std::string& file = "analytics.jsonl") const {
        std::vector<std::string> events;
        std::istringstream lines(ReadFile(file));
        for (std::string line; std::getline(lines, line);) {
            const Data entry = Data::Parse(line, file);
            if (!entry.Has("event")) continue;
            const std::string parameters = entry["parameters"].ToJson();
            events.push_back(entry["event"].AsString() + (parameters == "{}" ? "" : parameters));
        }
        return events;
    }

    TempFolder folder;
    /// Change these before launching.
    Options options{.now = DateTime::Parse("2030-01-07T12:00:00")};
    std::unique_ptr<Driver> driver;
};

}  // namespace velliora
