#pragma once

#include <array>
#include <string>

#include "engine/scene/Behaviour.h"

namespace velliora {

class Button;
class Image;
class Text;
struct WorldBaseData;

/// One world in the list: locked, ready to open, a journey away, or the one that the player is in.
class WorldInfoItem : public Behaviour {
public:
    int selectedWorld = 0;

    void Setup(const WorldBaseData& info);
    void OnTravel();
    void OnOpenWorld();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override;
    void Step() override;

private:
    void ShowNames();
    void ShowProgress();
    void ShowEvent();
    /// Shows that one of the things that share the button's place, or none.
    void ShowAction(const Node* action);

    const WorldBaseData* currentWorldBaseData = nullptr;  ///< In the profile's tables, which outlive every scene.

    Ref<Image> worldBG, resIcon;
    std::array<std::string, 2> bg;  ///< Unlocked, then locked.
    Ref<Text> resNameTxt, resDesTxt, requireStarTxt, txtCash, txteventTime;
    Ref<Node> requireStar, objCash, eventTime, alreadyHereAlert, unAbleToOpenBtn;
    Ref<Button> travelBtn, ableToOpenBtn;
};

}  // namespace velliora
