// For looking at a world while laying it out.

#include "drive/Driver.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "ui/UIManager.h"
#include "world/CameraMove.h"
#include "world/CustomTimeManager.h"
#include "world/director/GameManager.h"

namespace velliora {
namespace {

GameManager& Director() {
    if (!GameManager::instance) throw CommandError("no world is loaded");
    return *GameManager::instance;
}

/// `look X Z SIZE [bare]`: closes the panels and puts that ground in the middle; "bare" hides the HUD.
std::string Look(Driver& driver, const Arguments& arguments) {
    const Vec3 ground{arguments.Number(0), 0, arguments.Number(1)};
    Director().StopFocusRoom();
    UIManager::instance->CloseAllPopup();
    UIManager::instance->OnShowMainCanvas(arguments.words.back() != "bare");
    CameraMove& rig = *CameraMove::instance;
    rig.StopFollow();
    rig.ChangePosition(ground, {}, ToInt(arguments.Number(2)));
    rig.node->SetWorldPosition(ground);
    driver.Frame();
    return {};
}

/// `clock HOUR`: moves the game's clock there, skipping whatever would have happened on the way.
std::string SetHour(Driver&, const Arguments& arguments) {
    const int hour = ToInt(arguments.Number(0));
    if (hour < 0 || hour > 23) throw CommandError("the hour must be from 0 to 23");
    Director().timeManager->hours = hour;
    Director().timeManager->minutes = 0;
    return {};
}

const bool kRegistered = Driver::Register("look", Look) && Driver::Register("clock", SetHour);

}  // namespace
}  // namespace velliora
