#pragma once

#include <string>

#include "ui/UIPanel.h"

namespace velliora {

class Button;
class Image;
class Slider;
class Text;
struct NegotiationContract;

/// One contract's row: how far it has run, and the buttons that hurry and claim it.
class UINegotiationBookElement : public Behaviour {
public:
    void Setup(const NegotiationContract& negotiationSaver);
    void SkipAds();
    void SkipAdsSuccess();
    void SkipTicket();
    void OnClaim();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void Step() override;

private:
    Ref<Text> txtName, txtProfit, txtProcess;
    Ref<Image> imgIcon;
    Ref<Button> btnSkipAds, btnClaim, btnSkipTicket;
    Ref<Slider> processSlider;
    int negotiationSaverID = 0;
    int lengthSeconds = 1;
    float profit = 0;
};

/// The world's oldest contracts.
class PanelNegotiationBook : public UIPanel {
public:
    static inline Ref<PanelNegotiationBook> instance;

    PanelNegotiationBook() : UIPanel(UIPanelType::PanelNegotiationBook) {}

    /// After a claim: brings in the contract that has moved up into view, if there is one.
    void CreatNew();
    void OnClose();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override;

private:
    Node& AddRow(const NegotiationContract& contract);

    Ref<Node> containerTrans, objEmpty;
    std::string bookRowTemplate;
    Ref<Button> btnClose;
    int contentShow = 3;
};

}  // namespace velliora
