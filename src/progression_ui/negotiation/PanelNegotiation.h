#pragma once

#include <optional>
#include <string>

#include "progression/negotiation/NegotiationConfig.h"
#include "ui/UIPanel.h"

namespace velliora {

class Button;
class Image;
class Text;

/// A famous guest's offer, to sign for cash, an ad or a ticket, or to refuse. A world's first offer is a tutorial,
/// which waits until it is signed for cash.
class PanelNegotiation : public UIPanel {
public:
    PanelNegotiation() : UIPanel(UIPanelType::PanelNegotiation) {}

    void OnDeny();
    void OnAccept();
    void OnAcceptAds();
    void OnAcceptAdsSuccess();
    void OnAcceptTicket();
    void OnClose();
    /// "5m 00s", or "1h 05m" from an hour on.
    static std::string TimeToString(float time);

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override;
    void Step() override;

private:
    void ShowOffer(const NegotiationID& offer);
    void Sign();
    bool IsAffordable() const;

    Ref<Text> txtName, txtJob, txtCost, txtCost2, txtTime, txtEarn;
    Ref<Image> imgIcon;
    Ref<Button> btnDeny, btnAccept, btnAcceptAds, btnAcceptTicket;
    std::optional<NegotiationID> currentNegotiation;  ///< None when every guest is under contract.
    float timeShow = 0;
    bool IsActive = false;  ///< This offer is signed.
};

}  // namespace velliora
