#pragma once

#include <array>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

class Image;
class Text;

/// The tile of one of a room's items: its picture and level, and whether the next level is within reach.
class UIUpgradeItem : public Behaviour {
public:
    void Setup(int index, const std::string& sprIcon, int level, int maxLevel);
    void SetupNextLevel(int level);
    void OnSelect(bool IsSelect);
    bool IsEnoughConditionUpgrade() const;

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void Step() override;

private:
    int Index = 0;
    int Level = 0;
    int MaxLevel = 0;
    int priceUpgrade = 0;
    int energyRequire = 0;

    Ref<Image> ImgBg, ImgIcon, ObjLock, imgBgLevel, imgLevelBar;
    Ref<Text> TxtLevel;
    Ref<Node> ObjLevelInfo, imgUpLevel;
    std::array<std::string, 3> SprBgs;  ///< Bought, selected, not bought.
    std::array<Color, 3> colorIcons;    ///< Selected, bought, not bought.
    std::array<Color, 2> colorBGLevel;  ///< Within reach, and not.
};

}  // namespace velliora
