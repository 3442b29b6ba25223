#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "progression/quests/Quest.h"

namespace velliora {

class Button;
class Image;
class Text;

/// One icon of a claimed reward. It scatters from where it starts, flies to a counter of the HUD and is gone.
class QuestReward : public Behaviour {
public:
    void TakeOff(Vec3 from, Node* counter);
    void ToRewardBox();
    void Reached();

private:
    Ref<Node> rewardBoxRT;
    float flyTime = 0.45f;
};

/// One quest's row: what it asks and pays, and the way to it or the claim.
class UIQuestItem : public Behaviour {
public:
    void LoadQuestInfo(const Quest& toActiveQuest);
    void LoadQuestState();
    void OnDoQuest();
    void OnClaim();
    void SpawnReward();
    bool IsQuestClaimable() const;
    Button& GetClaimBtnTranform() const { return *claimBtn; }

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override;

private:
    Quest currentQuest;
    Ref<Text> QDetail, QReward;
    Ref<Image> RewardImg;
    std::string gemIcon, cashIcon;
    Ref<Button> goBtn, claimBtn;
    Ref<Node> doneMark;
};

}  // namespace velliora
