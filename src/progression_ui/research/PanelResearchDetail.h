#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "progression/research/ResearchManager.h"

namespace velliora {

class Button;
class GetGameText;
class Group;
class Image;
class Text;

/// The card of one recipe: what it earns, and the buttons that research, hurry and upgrade it.
class PanelResearchDetail : public Behaviour {
public:
    Ref<Button> btnCloseDetail, btnImprove, btnFinish;

    void ShowDetail(ResearchName name);
    void CloseDetail();
    ResearchName GetCurrentResearchNameOnDetail() const { return researchDetailName; }

    // The buttons stay live while the card fades, so each of these tests its own condition.
    void Improve();
    void OnUpgrade();
    /// Takes fifteen minutes off, for a ticket or an ad.
    void Reduce();
    void Finish();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void FixedStep() override;

private:
    enum class State { Locked, Unresearched, Researching, Upgradable, Complete };

    const Research& Recipe() const;
    int Level() const;
    State CurrentState() const;
    bool CanImprove() const;
    bool CanUpgrade() const;
    int GemsToFinish() const;

    void OnShowDetail();
    void ChangeTextDes();
    void ShowTime(State state);
    void ShowButtons(State state);

    Ref<Group> detailWrap;
    Ref<Button> btnUpgrade, btnReduce;
    Ref<Text> txtNameDetail, txtProfit, txtTimeMake, txtTimeDetail, txtPoint;
    Ref<Text> txtPrice, txtNotice, txtGemSkipTime, txtUpgradePrice;
    Ref<Image> processUpgrade, imgIconDetail, imgBGDetail;
    Ref<GetGameText> improveReason;
    Ref<Node> objComplete, objNotice, objHaveTicket, objNoTicket, objTimeWrap;
    std::string sprNormal, sprUpgradeDone;
    ResearchName researchDetailName = kNoRecipe;
    bool showDetail = false;
};

}  // namespace velliora
