#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace velliora {

class Button;
class Image;

/// The bubble with a guest's order. A tap on it opens the research panel, where dishes are learnt.
class UIFoodOrderIcon : public Behaviour {
public:
    void UpdateAngle();
    void ShowIcon(const std::string& spr);
    void ShowMenu();

    void Bind(FieldReader& field) override;
    void OnCreate() override;

private:
    Ref<Image> icon_img;
    Ref<Button> btnMenu;
};

}  // namespace velliora
