#pragma once

#include "engine/scene/Behaviour.h"
#include "warehouse/WareHouseDataConfig.h"

namespace velliora {

class Button;
class Image;
class PanelWareHouse;
class Text;

/// The button that creates one kind of material, and shows its cooldown once that kind has run out.
class WareHouseTabCreate : public Behaviour {
public:
    void CreateMaterial();
    void CreateCompleted();
    void CreateFaildByEnergy();
    void CreateFaildByCoolDown();
    void CreateFaildByOutOfSlot();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void Step() override;

private:
    WareHouseMaterialType materialType{};
    Ref<Text> txtName, txtTimeCoolDown;
    Ref<Button> btnCreate;
    Ref<PanelWareHouse> myWareHousePanel;
    Ref<Node> objTimeWrap, objBlurDeactive;
    Ref<Image> imgProcess, imgIcon;
};

}  // namespace velliora
