/*
 * Drives the shop as a player does, finding widgets by name, tapping them and running the game
 * until the result shows. The larger steps are built on `Tap`, which ends the test with an
 * exception when a widget cannot be tapped.
 */
#pragma once

#include "drive/Hand.h"
#include "engine/ui/Text.h"
#include "platform/local/LocalServices.h"
#include "support/WorldTest.h"
#include "ui/UIManager.h"

namespace velliora {

/// A player with a wallet, who does everything by taps.
class ShopTest : public WorldTest {
protected:
    static ResourceSave& Resources() { return Player().ResourceSave; }
    static bool IsShown(std::string_view name) { return !Hand::FindShown(name).empty(); }
    static std::string TextOf(std::string_view name) { return Hand::FindShown(name).at(0)->Get<Text>()->GetText(); }

    /// Scrolls to it if need be.
    void Tap(const std::string& name) {
        Hand hand([this] { driver->Frame(); });
        // The check for being shown comes first, as `front` needs a list that is not empty.
        const auto isTapped = [&] { return IsShown(name) && hand.TryTap(Hand::FindShown(name).front()); };
        if (!isTapped()) throw CommandError("cannot tap " + name);
        Wait(0.5);
    }
    void OpenShop() {
        Tap("btnShop");
        EXPECT_TRUE(WaitUntil([] { return Hand::FindReachable("tabGems") != nullptr; }, 5));
    }
    void Buy(const std::string& button) {
        Tap(button);
        Tap("btnConfirmPurchase");
    }
    void CloseRewards() {
        EXPECT_TRUE(WaitUntil([] { return IsShown("PanelRewardItem/btnClose"); }, 4));
        Tap("PanelRewardItem/btnClose");
    }
    /// Starts again after a kill.
    void Restart() {
        // `Launch` kills the running game without saving but keeps the data folder, so only what
        // was already stored comes back.
        Launch("Level1");
        Wait(0.5);
    }
    int TimesReported(const std::string& productID) const {
        // Compares the whole text of an event, so one that carries parameters does not match.
        return static_cast<int>(std::ranges::count(Events("attribution.jsonl"), "iap_" + productID));
    }
};

}  // namespace velliora
