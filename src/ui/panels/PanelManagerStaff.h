#pragma once

#include "ui/UIPanel.h"

namespace velliora {

class BaseStaffSetting;
class Button;
class Image;
class Text;

/// One kind of staff in the list: how many there are, their pay, and a hire at the kind's fixed price.
class UITabStaffInfo : public Behaviour {
public:
    void Setup(BaseStaffSetting* baseStaffSetting);
    void LoadStaffInfo2();
    void OnHire();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void Step() override;

private:
    Ref<BaseStaffSetting> setting;
    int salary = 0;
    int maxStaff = 0;
    float price = 0;

    Ref<Image> imgStaffIcon;
    Ref<Text> txtStaffName, txtStaffDescription, txtStaffPrice, txtAmount, txtSalary, txtTotalSalary;
    Ref<Button> btnHire;
};

/// Every kind of staff at work in this world, under their number and the hour's salaries.
class PanelManagerStaff : public UIPanel {
public:
    static inline Ref<PanelManagerStaff> instance;

    PanelManagerStaff() : UIPanel(UIPanelType::PanelManagerStaff) {}

    void OnShow();
    void OnReloadStaff();
    void OnClose();

    void Bind(FieldReader& field) override;
    void OnCreate() override;

private:
    void ShowTotals(int (BaseStaffSetting::*limitOf)() const);

    Ref<Node> rootContent;
    Ref<Button> btnClose;
    Ref<Text> txtMember, txtSalary;
};

}  // namespace velliora
