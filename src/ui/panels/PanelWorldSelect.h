#pragma once

#include "ui/UIPanel.h"

namespace velliora {

class Button;
class Text;

/// The list of worlds, to open with stars and to travel to.
class PanelWorldSelect : public UIPanel {
public:
    PanelWorldSelect() : UIPanel(UIPanelType::PanelWorldSelect) {}

    void SetUp();
    void OnClose();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override;
    void Step() override;

private:
    Ref<Button> exitBtn;
    Ref<Node> worldItemContainer;
    Ref<Text> starCountTxt;
};

}  // namespace velliora
