#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "warehouse/WareHouseDataConfig.h"

namespace velliora {

class Button;
class Group;
class Image;
class Text;
class WareHouseSlotMaterial;

/// The strip under the merge board: an item, to sell, or a kind's cooldown, to skip with gems.
class WareHouseDetailPanel : public Behaviour {
public:
    void ShowDetail(WareHouseSlotMaterial& slot);
    void ShowDetailCreateMaterial(WareHouseMaterialType type, const std::string& icon);
    void CloseDetail();
    void OnSale();
    void OnPayGem();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void Step() override;

private:
    void Open(WareHouseMaterialType type, const std::string& icon, bool isCooldown);
    void ShowCooldown();

    Ref<Text> txtTitle, txtPrice, txtTimeCreateCoolDown, txtCoolDownPrice;
    Ref<Image> imgIcon, imgIconType;
    Ref<Button> btnSale, btnGemPay;
    Ref<Group> bgCanvas;
    Ref<Node> objCreateCoolDown, objTimeCoolDownWrap;
    std::vector<std::string> badges;  ///< In the order of WareHouseMaterialType.
    int price = 0;                    ///< Of the sale or of the skip, whichever shows.
    Ref<WareHouseSlotMaterial> currentWareHouseSlot;
    WareHouseMaterialType materialType{};
    Job fade;
};

}  // namespace velliora
