#pragma once

#include "ui/UIPanel.h"

namespace velliora {

class Button;
class Text;

/// A popup that sells one thing from the store.
class PanelOffer : public UIPanel {
public:
    using UIPanel::UIPanel;

    virtual void OnBuy() = 0;
    virtual void OnClose() = 0;

    void Bind(FieldReader& field) override;
    void OnCreate() override;

protected:
    Ref<Text> txtPrice;

private:
    Ref<Button> btnBuy, btnClose;
};

}  // namespace velliora
