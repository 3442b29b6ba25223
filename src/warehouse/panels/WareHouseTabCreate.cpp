/*
 * Creates a material at a tap if there is energy, a creation left and a free slot, and otherwise
 * shows a banner with the reason. The count of creations decides what Step shows: at 0 the tab
 * rests, with a timer and a filling bar, until the cooldown ends and Step itself refills the
 * count. PanelWareHouse adds the item and answers through callbacks, of which only CreateCompleted
 * pays.
 */
#include "warehouse/panels/WareHouseTabCreate.h"

#include "foundation/numbers/TimeUtil.h"
#include "ui/PanelTools.h"
#include "warehouse/WareHouseManager.h"
#include "warehouse/panels/PanelWareHouse.h"

namespace velliora {

namespace {
constexpr int kOnCoolDownText = 478;
constexpr int kOutOfChanceText = 479;
constexpr int kOutOfEnergyText = 480;
}  // namespace

REGISTER_BEHAVIOUR(WareHouseTabCreate);

void WareHouseTabCreate::Bind(FieldReader& field) {
    field.Required("materialType", materialType);
    field("txtName", txtName);
    field("btnCreate", btnCreate);
    field("txtTimeCoolDown", txtTimeCoolDown);
    field("objTimeWrap", objTimeWrap);
    field("imgProcess", imgProcess);
    field("imgIcon", imgIcon);
    field("objBlurDeactive", objBlurDeactive);
}

void WareHouseTabCreate::OnCreate() {
    myWareHousePanel = node->GetInParents<PanelWareHouse>();
    btnCreate->clicked.Connect(this, &WareHouseTabCreate::CreateMaterial);
    txtName->SetText(EnumName(materialType));
}

void WareHouseTabCreate::OnFirstFrame() {
    WareHouse().CatchUpCreations(materialType);
}

void WareHouseTabCreate::Step() {
    WareHouseManager& warehouse = WareHouse();
    const bool isResting = warehouse.GetCountCreate(materialType) == 0;
    SetShown(objTimeWrap, isResting);
    SetShown(objBlurDeactive, isResting);
    if (!isResting) return;

    const double left = warehouse.GetCooldownLeft(materialType);
    // The timer and the cover stay for this frame; the next Step finds the refilled count and
    // hides them.
    if (left <= 0) return warehouse.ChangeCountCreate(materialType, WareHouseManager::countCreateMax);
    txtTimeCoolDown->SetText(TimeUtil::TimeToString(static_cast<float>(left)));
    // The bar fills as the wait runs down: with 600 seconds in all and 150 left, 1 - 150 / 600
    // gives 0.75.
    imgProcess->SetAmount(static_cast<float>(1 - left / WareHouseManager::kCreateCooldownSeconds));
}

void WareHouseTabCreate::CreateMaterial() {
    // Energy is asked for first, so without it the tap gives that reason even during a cooldown,
    // and the detail panel does not open.
    if (!WareHouse().IsHaveEnergy()) return CreateFaildByEnergy();
    if (WareHouse().GetCountCreate(materialType) <= 0) {
        // Besides the banner, the player gets the detail panel, where gems can end this wait.
        myWareHousePanel->ShowDetailCreateMaterial(materialType, imgIcon->Sprite());
        return CreateFaildByCoolDown();
    }
    // Payment waits for the success callback, so a tap on a full board does not reach
    // PayForCreation.
    myWareHousePanel->AddMaterial(
        materialType, [this] { CreateCompleted(); }, [this] { CreateFaildByOutOfSlot(); });
}

void WareHouseTabCreate::CreateCompleted() {
    WareHouse().PayForCreation(materialType);
}

void WareHouseTabCreate::CreateFaildByEnergy() {
    myWareHousePanel->CreateFailEffect(GameText::GetTextByID(kOutOfEnergyText));
    Log::Info("Out of energy!");
}

void WareHouseTabCreate::CreateFaildByCoolDown() {
    myWareHousePanel->CreateFailEffect(GameText::GetTextByID(kOnCoolDownText));
    Log::Info("On CoolDown!");
}

void WareHouseTabCreate::CreateFaildByOutOfSlot() {
    myWareHousePanel->CreateFailEffect(GameText::GetTextByID(kOutOfChanceText));
    Log::Info("Out of change!");
}

}  // namespace velliora
