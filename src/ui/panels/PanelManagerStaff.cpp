/*
 * Lists the kinds of staff with a hire button for each, under totals for them all. OnShow sets up
 * one row per staff setting. A hire charges the cash, adds the worker, saves, refreshes its own
 * row and then reaches the panel through the static instance to refresh the totals.
 */
#include "ui/panels/PanelManagerStaff.h"

#include "agents/staff/BaseStaffSetting.h"
#include "ui/PanelTools.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(UITabStaffInfo);
REGISTER_BEHAVIOUR(PanelManagerStaff);

void UITabStaffInfo::Bind(FieldReader& field) {
    field("imgStaffIcon", imgStaffIcon);
    field("txtStaffName", txtStaffName);
    field("txtStaffDescription", txtStaffDescription);
    field("txtStaffPrice", txtStaffPrice);
    field("txtAmount", txtAmount);
    field("txtSalary", txtSalary);
    field("txtTotalSalary", txtTotalSalary);
    field("btnHire", btnHire);
}

void UITabStaffInfo::OnCreate() {
    OnTap(btnHire, SoundID::BUTTON_CLICK, this, &UITabStaffInfo::OnHire);
}

void UITabStaffInfo::Step() {
    // Only cash is tested here; a kind that is full loses its button in LoadStaffInfo2.
    btnHire->SetInteractable(GameManager::instance->IsEnoughCash(price));
}

// Limit, salary and price are stored before LoadStaffInfo2 runs, because it reads the first two.
// They aren't fetched again after a hire, so they hold until the next Setup.
void UITabStaffInfo::Setup(BaseStaffSetting* baseStaffSetting) {
    setting = baseStaffSetting;
    const BaseStaffData& kind = setting->staffData;
    maxStaff = setting->GetTotalStaffAvaiableHire();
    salary = GameManager::instance->GetSalaryForPerStaff(*setting);
    price = static_cast<float>(kind.costPerStaff);

    imgStaffIcon->SetSprite(kind.sprUIStaffBig);
    txtStaffName->SetText(kind.GetName());
    txtStaffDescription->SetText(kind.GetDes());
    txtSalary->SetText(FormatText("-{0}/h", salary));
    txtStaffPrice->SetText(ToText(price));
    LoadStaffInfo2();
}

// Refreshes just the parts that depend on the number hired. With 2 of 5 at a salary of 10 it shows
// 2/5 and -20/h; at 5 of 5 the hire button disappears.
void UITabStaffInfo::LoadStaffInfo2() {
    const int current = setting->GetTotalStaffCurrent();
    txtAmount->SetText(FormatText("{0}/{1}", current, maxStaff));
    txtTotalSalary->SetText(FormatText("-{0}/h", salary * current));
    SetShown(btnHire, current < maxStaff);
}

void UITabStaffInfo::OnHire() {
    // Cash may have been spent since the last step enabled the button, so it's checked again
    // before the charge.
    if (!GameManager::instance->IsEnoughCash(price)) return;
    GameManager::instance->ConsumeCash(price);
    setting->OnHireStaff();
    ProfileManager::PlayerData().SaveStaffData(setting->config);
    // Row and totals both read the current number from the settings, so they're refreshed only
    // after the hire.
    LoadStaffInfo2();
    PanelManagerStaff::instance->OnReloadStaff();
}

void PanelManagerStaff::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("rootContent", rootContent);
    field("btnClose", btnClose);
    field("txtMember", txtMember);
    field("txtSalary", txtSalary);
}

void PanelManagerStaff::OnCreate() {
    UIPanel::OnCreate();
    instance = this;
    OnTap(btnClose, SoundID::BUTTON_CLICK, this, &PanelManagerStaff::OnClose);
}

void PanelManagerStaff::OnShow() {
    const auto settings = GameManager::instance->GetAllStaffSettingInRoom();
    const auto rows = ShowRows<UITabStaffInfo>(*rootContent, "Staff/Row", static_cast<int>(settings.size()));
    // Rows and settings are paired by index, with one row requested per setting.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->Setup(settings[i]);
    ShowTotals(&BaseStaffSetting::GetTotalStaffAvaiableHire);
}

void PanelManagerStaff::OnReloadStaff() {
    ShowTotals(&BaseStaffSetting::GetTotalStaff);
}

// The caller passes the getter that supplies each kind's limit, which is called through the member
// pointer. Two kinds at 2 of 5 and 1 of 3 add up to 3/8, and no kinds at all give 0/0. The salary
// isn't summed here but taken from the manager's own hourly figure.
void PanelManagerStaff::ShowTotals(int (BaseStaffSetting::*limitOf)() const) {
    int current = 0;
    int limit = 0;
    for (const BaseStaffSetting* setting : GameManager::instance->GetAllStaffSettingInRoom()) {
        current += setting->GetTotalStaffCurrent();
        limit += (setting->*limitOf)();
    }
    txtMember->SetText(FormatText("{0}/{1}", current, limit));
    txtSalary->SetText(FormatText("{0}/H", GameManager::instance->salaryPerHour));
}

void PanelManagerStaff::OnClose() {
    UIManager::instance->ClosePanelManagerStaff();
}

}  // namespace velliora
