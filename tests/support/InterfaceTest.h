#pragma once

#include "drive/Hand.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/profile/PlayerData.h"
#include "support/WorldTest.h"
#include "ui/UIManager.h"
#include "world/CameraMove.h"

namespace velliora {

/// The first world with its tutorials passed and nothing built, to be worked by taps. The restaurant stands still, so
/// that only the player's own doing changes the wallet.
class InterfaceTest : public WorldTest {
protected:
    void SetUp() override {
        // No interstitial gets between a tap and its panel.
        WriteFile("remote_config.json",
                  R"({"remote_interstital_rate_time": 100000, "remote_interstital_rate_time2": 100000})");
        Enter();
        Director().IsPauseGame = true;
    }

    void FurnishAt(int level) {
        Furnish(*driver, 1, level);
        Director().IsPauseGame = true;
    }

    static UIManager& UI() { return *UIManager::instance; }
    static void SetCash(float cash) {
        Player().ConsumeCash(Player().GetCash());
        Player().AddCash(cash);
    }

    /// Taps, and lets whatever opens come to rest.
    void Tap(const std::string& name) {
        Run("tap " + name);
        Wait(0.4);
    }
    /// Brings a room, or its plot, into view and taps it.
    void TapRoom(RoomID id) {
        CameraMove::instance->FocusRoom(*Room(id).node);
        Wait(1.5);
        Director().IsPauseGame = false;
        Run("tap " + Room(id).node->name + (Director().IsOpen(id) ? "" : "/Sign"));
        Director().IsPauseGame = true;
        Wait(0.4);
    }
    void WatchAd() { Wait(5.5); }

    static bool IsOnScreen(const std::string& name) { return !Hand::FindShown(name).empty(); }
    static bool IsEnabled(const std::string& name) {
        return Hand::FindShown(name).at(0)->Get<Button>()->IsInteractable();
    }
    static std::string TextOf(const std::string& name) { return Hand::FindShown(name).at(0)->Get<Text>()->GetText(); }
};

}  // namespace velliora
