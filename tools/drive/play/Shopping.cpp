/*
 * Buys what PlanNextPurchase names by tapping through the game's panels. GoShopping plans afresh
 * before each purchase, because the last one may have changed what is affordable or on offer, and
 * Buy passes the plan to Build, Upgrade or Hire. Each of these chains its steps with &&, so the
 * first that fails ends the purchase.
 */
#include "drive/play/Shopping.h"

#include "drive/play/Controls.h"
#include "drive/play/Plan.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "ui/room/PanelRoomInfo.h"
#include "ui/room/UITabUpgrade.h"
#include "world/director/GameManager.h"

namespace velliora {
namespace {

constexpr float kOpeningSeconds = 0.4f;
constexpr int kMostPurchasesInARow = 8;

bool Build(Controls& controls, const Purchase& purchase) {
    return controls.ClosePanels() && controls.TapInScene(purchase.room->node->Find("_ObjBuildRoom")) &&
           controls.Press("btnBuild");
}

bool OpenRoom(Controls& controls, IRoomController& room) {
    const auto isOpen = [&] {
        return PanelRoomInfo::instance && PanelRoomInfo::instance->IsShown() &&
               GameManager::instance->selectedRoom == &room;
    };
    // Keeps the panel open between upgrades of one room, which saves closing it and finding the
    // room again.
    if (isOpen() && PanelRoomInfo::instance->uiTabUpgrade->IsShown()) return true;
    if (!controls.ClosePanels() || !controls.TapInScene(room.node)) return false;
    controls.Wait(kOpeningSeconds);
    return isOpen();
}

// OpenRoom returning true means that PanelRoomInfo::instance is set for the next step. The
// children of rootUIItem must stand in the order of the item indices.
bool Upgrade(Controls& controls, const Purchase& purchase) {
    return OpenRoom(controls, *purchase.room) &&
           controls.Press(PanelRoomInfo::instance->uiTabUpgrade->rootUIItem->Child(purchase.item)) &&
           controls.Press("PanelRoomInfo/btnUpgrade");
}

bool Hire(Controls& controls, const Purchase& purchase) {
    const bool isHired = OpenRoom(controls, *purchase.room) && controls.Press("btnTabStaff") &&
                         controls.Press("PanelRoomInfo/btnHire") && controls.Press("btnBuyCash");
    // Runs after success and failure alike, hence the result stored first, so that the next step
    // does not start among the hiring panels.
    controls.ClosePanels();
    return isHired;
}

bool Buy(Controls& controls, const Purchase& purchase) {
    switch (purchase.kind) {
        case Purchase::Kind::Build: return Build(controls, purchase);
        case Purchase::Kind::Upgrade: return Upgrade(controls, purchase);
        case Purchase::Kind::Hire: return Hire(controls, purchase);
    }
    return false;
}

}  // namespace

bool GoShopping(Controls& controls) {
    int bought = 0;
    for (; bought < kMostPurchasesInARow; ++bought) {
        const std::optional<Purchase> purchase = PlanNextPurchase();
        if (!purchase || !purchase->IsAffordable()) break;
        // Between rooms the player looks up, for a tutorial or a quest.
        if (bought > 0 && purchase->room != GameManager::instance->selectedRoom) break;
        // Taken before buying, since Describe adds 1 to the current level, which the purchase
        // raises.
        const std::string what = purchase->Describe();
        const bool succeeded = Buy(controls, *purchase);
        Log::Info("play {:.0f} s: {} {} for {}", Time::UnscaledNow(), succeeded ? "bought" : "gave up on", what,
                  purchase->price);
        if (!succeeded) break;
    }
    // A first try that fails gives false although frames have run; DoChore notices that by the
    // clock.
    return bought > 0;
}

}  // namespace velliora
