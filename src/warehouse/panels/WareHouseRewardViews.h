#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/time/Curve.h"

namespace velliora {

class Image;
class Text;
class UIObjectMove;
struct ItemReward;

/// Where one reward from a warehouse chest comes to rest.
class WarehouseSlotReward : public Behaviour {
public:
    void InitData(const ItemReward& reward);
    void OnTurnOff();

    void Bind(FieldReader& field) override;

private:
    Routine Arrive();

    Ref<Text> txtCount;
    Ref<Image> imgIcon;
    Ref<Node> trsWrapItem, effectObj;
    float timePunch = 0.25f;
};

/// A reward on its way out of the chest: it grows, a shine sweeps over it, and it flies to its slot.
class WareHousePreviewRewardPanel : public Behaviour {
public:
    /// It hides itself, and then calls `done`.
    void InitPanel(const std::string& sprite, const WarehouseSlotReward& slot, std::function<void()> done);
    /// Starts the shine, and the flight after it.
    void Setting();
    /// Stops the reveal where it is.
    void ResetPanel();

    void Bind(FieldReader& field) override;

private:
    Routine Grow();
    Routine Shine();
    Routine Land();

    Ref<Image> icon;
    Ref<Image> glassLeft, glassRight;  ///< The shine as it comes in from the left, and as it leaves to the right.
    Ref<Node> trsPreview, trsSpawn;
    Curve animGlass;
    float speedGlass = 1;
    Ref<UIObjectMove> previewMove;
    std::function<void()> actionDone;
};

}  // namespace velliora
