#pragma once

#include <memory>

#include "ui/UIPanel.h"

namespace velliora {

class Button;
class Text;
struct AdReward;
enum class GemAction;

/// The cash and reputation earned while away, which the director has paid before the panel opens, and the bonuses on
/// each: doubled by an ad or a ticket, or tripled for gems. A bonus pays only the difference, so it replaces the plain
/// amount; and whenever the game ends, the plain amounts have been paid once.
class PanelBalanceOffline : public UIPanel {
public:
    PanelBalanceOffline() : UIPanel(UIPanelType::PanelBalanceOffline) {}

    /// Takes the amounts of the absence that has just ended.
    void Setup();

    void OnX2();
    void OnX2Ticket();
    void OnX3();
    void OnX2_Reputation();
    void OnX2Ticket_Reputation();
    void OnX3_Reputation();
    void OnDefaultClaim();
    void OpenShop();
    void ActiveBtnContinue();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void Step() override;

private:
    class Earning;

    AdReward DoubleCash();
    AdReward DoubleReputation() const;
    void TripleForGems(Earning& earning, GemAction action);

    // Shared with a running ad, which may outlive the panel.
    std::shared_ptr<Earning> cashEarning, reputationEarning;
    float profit = 0;
    int gemPriceX3 = 100;

    Ref<Button> btnX2, btnX2Ticket, btnX3;
    Ref<Button> btnX2_Reputation, btnX2Ticket_Reputation, btnX3_Reputation;
    Ref<Button> btnMoreCard, bntContinueGame;
    Ref<Text> txtProfitOffline, txtTotalReputation, txtHourLimitedMax, txtOfflineTime;
};

}  // namespace velliora
