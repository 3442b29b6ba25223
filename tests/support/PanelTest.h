#pragma once

#include "drive/Hand.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/WorldTest.h"
#include "ui/UIManager.h"

namespace velliora {

/// A world whose panels are worked by taps, and read as a player reads them.
class PanelTest : public WorldTest {
protected:
    static constexpr double kSettleSeconds = 0.8;
    static constexpr double kAdSeconds = 6;

    /// Taps, and waits for what that opens or closes.
    void Tap(const std::string& name) {
        Run("tap " + name);
        Wait(kSettleSeconds);
        if (IsShown("btnCloseAd") || Time::Delta() == 0) Wait(kAdSeconds);
    }

    static UIManager& Ui() { return *UIManager::instance; }
    static int CountShown(std::string_view name) { return static_cast<int>(Hand::FindShown(name).size()); }
    static bool IsShown(std::string_view name) { return CountShown(name) > 0; }
    static bool IsEnabled(std::string_view name) {
        return Hand::FindShown(name).at(0)->Get<Button>()->IsInteractable();
    }
    static std::string TextOf(std::string_view name) { return Hand::FindShown(name).at(0)->Get<Text>()->GetText(); }
    static int Tickets() { return Player().ResourceSave.GetADTicket(); }
};

}  // namespace velliora
