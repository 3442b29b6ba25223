/*
 * Declares the dialog that puts one chest offer, with its icon, name and price, in front of the
 * player and takes a yes or a no.
 */
#pragma once

#include <string>

#include "foundation/rewards/ItemType.h"
#include "ui/UIPanel.h"

namespace velliora {

class Button;
class Image;
class Text;

/// Asks before gems are spent on a chest, and then opens it.
class PanelConfirmOpenChest : public UIPanel {
public:
    PanelConfirmOpenChest() : UIPanel(UIPanelType::PanelConfirmOpenChest) {}

    void LoadConfirm(const std::string& iconSprite, const std::string& offerName, int price, ItemType itemType);
    void Confirm();
    void Cancel();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void Step() override;

private:
    bool IsAffordable() const;

    Ref<Image> icon;
    Ref<Text> title, priceText, desText;
    Ref<Button> confirmButton, cancelButton;
    Ref<Node> objTween;
    // Until an offer is stored, these two stand for a normal chest at a price of 0.
    ItemType toOpenType = ItemType::NormalChest;
    int chestPrice = 0;
};

}  // namespace velliora
