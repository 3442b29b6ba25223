#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

class Image;
class Rect;
class Text;
struct CardInfo;

/// Eases a Rect's place and size towards targets that may change from frame to frame.
struct RectGlide {
    void Move(Rect& rect, Vec2 position, float smoothSeconds);
    void Resize(Rect& rect, Vec2 size, float smoothSeconds);

    Vec3 velocityPos{0}, velocitySize{0};
};

/// A card that sails in from the side, swells, shows its name and then shrinks away into `finalPos`.
class CardReward : public Behaviour {
public:
    void SetUp(const CardInfo& card);
    void Onclick() { toFinalPos = true; }

    void Bind(FieldReader& field) override;
    void Step() override;

private:
    void Arrive();
    void ShowName();
    void Leave();

    Ref<Image> UIIcon;
    Ref<Text> UIName;
    Ref<Rect> rt, nameRt, finalPos;
    RectGlide arrival, namePlate, departure;
    bool biggestScale = false;
    bool showName = false;
    bool toFinalPos = false;
    float showCardTimer = 0;
};

/// An amount of something that glides to its place in front of a turning background.
class Reward : public Behaviour {
public:
    void SetUp(int amount, std::string icon, float moveTo_x, float moveTo_y);

    void Bind(FieldReader& field) override;
    void Step() override;

private:
    Ref<Image> UIIcon;
    Ref<Text> UIAmount;
    Ref<Rect> rt;
    Ref<Node> backGround;
    RectGlide glide;
    Vec2 posToMove{0};
    float bgRotateSpeed = 3.5f;  ///< Degrees by which the background's target keeps ahead of it.
    float velocityBG = 0;
};

}  // namespace velliora
