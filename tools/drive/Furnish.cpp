#include "drive/Furnish.h"

#include <algorithm>

#include "agents/cars/FamousCar.h"
#include "agents/staff/BaseStaff.h"
#include "agents/staff/BaseStaffSetting.h"
#include "drive/Driver.h"
#include "engine/core/Format.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/SettingUp.h"
#include "engine/storage/Settings.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "progression/boosts/AdBoostManager.h"
#include "progression/boosts/MarketingManager.h"
#include "progression/negotiation/NegotiationManager.h"
#include "progression/tutorials/TutorialConfig.h"
#include "world/director/GameManager.h"

namespace velliora {
namespace {

void PassTutorials() {
    Settings::SetInt("IsPassStory", 1);
    BaseStaff::PassedTutorialSleep();
    for (TutorialStep& step : ProfileManager::Config().tutorialConfig->steps) step.FinishTut();
    PlayerData& player = ProfileManager::PlayerData();
    player.marketingManager->IsPassTutorial = true;
    player.adBoostManager->IsPassTutorial = true;
    player.GetNegotiationManager().IsPassTutorial = true;
}

void LoadAndStart(Driver& driver, int world) {
    Scenes::Load(WorldSceneName(world));
    // One frame ends in the switch; the next is the world's first, and the world then sets itself up, as the player's
    // picture waits for it.
    driver.Frame();
    driver.Frame();
    while (SettingUp::IsUnderWay()) driver.Frame();
}

void FurnishRoom(IRoomController& room, int level) {
    GameManager& game = *GameManager::instance;
    if (!game.IsOpen(room.GetRoomID())) game.BuildRoom(room.GetRoomID(), room.GetGroupID());
    for (int item = 0; item < room.GetTotalModel(); ++item) {
        while (room.GetLevelItem(item) < std::min(level, room.GetLevelMaxItem(item))) room.OnUpgradeItem(item);
    }
    const BaseStaffSetting* staff = room.GetStaffSetting();
    if (!staff) return;
    const int most = std::min(staff->GetTotalStaff(), staff->GetTotalStaffAvaiableHire());
    for (int hired = staff->GetTotalStaffCurrent(); hired < most; ++hired) room.OnHireStaff();
}

/// `furnish WORLD [LEVEL]`; level 0 builds nothing and only passes the tutorials.
std::string FurnishCommand(Driver& driver, const Arguments& arguments) {
    const int world = ToInt(arguments.Number(0));
    if (!IsWorld(world)) throw CommandError("there is no world " + arguments.Word(0));
    if (arguments.words.size() < 2) {
        Furnish(driver, world);
    } else if (const int level = ToInt(arguments.Number(1)); level > 0) {
        Furnish(driver, world, level);
    } else {
        EnterWorld(driver, world);
    }
    return {};
}

const bool kRegistered = Driver::Register("furnish", FurnishCommand);

}  // namespace

void EnterWorld(Driver& driver, int world) {
    PlayerData& player = ProfileManager::PlayerData();
    if (world > player.unlockedWorld) player.UnlockWorld(world);
    player.ChangeSelectedWorld(world);
    PassTutorials();
    LoadAndStart(driver, world);
}

void Furnish(Driver& driver, int world, int level) {
    EnterWorld(driver, world);
    for (IRoomController* room : Scenes::Root()->GetAllInChildren<IRoomController>()) FurnishRoom(*room, level);
    ProfileManager::PlayerData().SaveData();
    // Afresh, with nothing still dropping into place and no prompt on screen.
    LoadAndStart(driver, world);
    // The first assistant sets off at once, and would cover the picture with an offer; the next comes in 3 minutes.
    for (FamousCar* car : Scenes::Root()->GetAllInChildren<FamousCar>()) GameEntityPool().Despawn(car->node);
}

}  // namespace velliora
