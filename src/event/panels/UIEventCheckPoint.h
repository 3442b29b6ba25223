#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace velliora {

class Button;
class Image;
class Text;

/// One mission of the event: its reward, how near it is, and the button that claims it.
class UIEventCheckPoint : public Behaviour {
public:
    void InitUI(int id);
    virtual void ChangeProcess(float currentProcess);
    virtual void Claimed();
    virtual void CanClaim();
    virtual void Normal();
    virtual void OnClaim();

    void Bind(FieldReader& field) override;
    void OnCreate() override;

private:
    void ShowState(bool isClaimed, bool isClaimable);

    int missionID = 0;
    float target = 1;
    Ref<Image> icon, imgBG, process;
    Ref<Text> txtRewardAmount, txtProcess;
    Ref<Button> btnClaim;
    Ref<Node> objClaimed;
    std::string sprBGOn, sprBGOff;
};

}  // namespace velliora
