#include "progression_ui/research/PanelResearchDetail.h"

#include <algorithm>

#include "engine/ui/Group.h"
#include "foundation/numbers/TimeUtil.h"
#include "foundation/text/GetGameText.h"
#include "progression_ui/research/ResearchGroup.h"
#include "services/analytics/TovelAnalyticsManager.h"
#include "ui/AdPayment.h"
#include "ui/PanelTools.h"
#include "ui/TutorialHints.h"
#include "world/director/GameManager.h"

namespace velliora {

namespace {

constexpr int kStarPointsText = 474;
constexpr int kNeedsWorld2Text = 448, kNeedsWorld3Text = 449;
constexpr float kSecondsPerGem = 10;
constexpr int kNeedsReputationAndResearcherText = 2326;
constexpr int kNeedsReputationText = 2327;
const Vec3 kPunch{0.2f, 0.2f, 0};

ResearchManager& Manager() {
    return *ProfileManager::PlayerData().researchManager;
}

std::string Green(const std::string& text) {
    return "<color=#06FF04>" + text + "</color>";
}

std::string Yellow(const std::string& text) {
    return "<color=#FFE800>" + text + "</color>";
}

std::string Gain(const std::string& text) {
    return "(+" + text + ")";
}

/// Without the noise that sums of tenths leave in the last digits.
std::string Money(double amount) {
    constexpr int kDecimals = 6;
    return ToText(Round(amount, kDecimals));
}

std::string LockNotice(const Research& recipe) {
    if (recipe.researchDependWorld == ResearchDependWorld::World2) return GameText::GetTextByID(kNeedsWorld2Text);
    if (recipe.researchDependWorld == ResearchDependWorld::World3) return GameText::GetTextByID(kNeedsWorld3Text);
    return ResearchWrap::Warning(recipe.researchType);
}

}  // namespace

REGISTER_BEHAVIOUR(PanelResearchDetail);

void PanelResearchDetail::Bind(FieldReader& field) {
    field("detailWrap", detailWrap);
    field("btnCloseDetail", btnCloseDetail);
    field("btnImprove", btnImprove);
    field("btnUpgrade", btnUpgrade);
    field("btnReduce", btnReduce);
    field("btnFinish", btnFinish);
    field("txtNameDetail", txtNameDetail);
    field("txtProfit", txtProfit);
    field("txtTimeMake", txtTimeMake);
    field("txtTimeDetail", txtTimeDetail);
    field("txtPoint", txtPoint);
    field("txtPrice", txtPrice);
    field("txtNotice", txtNotice);
    field("txtGemSkipTime", txtGemSkipTime);
    field("txtUpgradePrice", txtUpgradePrice);
    field("processUpgrade", processUpgrade);
    field("imgIconDetail", imgIconDetail);
    field("imgBGDetail", imgBGDetail);
    field("objComplete", objComplete);
    field("objNotice", objNotice);
    field("objHaveTicket", objHaveTicket);
    field("objNoTicket", objNoTicket);
    field("objTimeWrap", objTimeWrap);
    field.Required("sprNormal", sprNormal);
    field.Required("sprUpgradeDone", sprUpgradeDone);
}

void PanelResearchDetail::OnCreate() {
    btnCloseDetail->clicked.Connect(this, &PanelResearchDetail::CloseDetail);
    OnTap(btnImprove, SoundID::UPGRADE, this, &PanelResearchDetail::Improve);
    OnTap(btnUpgrade, SoundID::UPGRADE, this, &PanelResearchDetail::OnUpgrade);
    OnTap(btnReduce, SoundID::UPGRADE, this, &PanelResearchDetail::Reduce);
    OnTap(btnFinish, SoundID::UPGRADE, this, &PanelResearchDetail::Finish);
    if (Node* reason = btnImprove->node->Find("reason/label")) improveReason = reason->Get<GetGameText>();
}

void PanelResearchDetail::ShowDetail(ResearchName name) {
    researchDetailName = name;
    showDetail = true;
    node->SetActive(true);
    OnShowDetail();
    EffectTweener& effects = UIManager::instance->effectTweener;
    effects.DoFade(detailWrap, 1);
    effects.PunchScale(detailWrap->node, kPunch);
    PlayEffect(SoundID::POPUP_SHOW);
}

void PanelResearchDetail::CloseDetail() {
    if (!std::exchange(showDetail, false)) return;
    PlayEffect(SoundID::TAB_SWITCH);
    EffectTweener& effects = UIManager::instance->effectTweener;
    effects.DoFade(detailWrap, 0, WhileAlive(this, [this] { node->SetActive(false); }));
    effects.PunchScale(detailWrap->node, -kPunch);
}

void PanelResearchDetail::FixedStep() {
    if (showDetail) OnShowDetail();
}

const Research& PanelResearchDetail::Recipe() const {
    return *ProfileManager::Config().researchDataConfig->GetResearch(researchDetailName);
}

int PanelResearchDetail::Level() const {
    return Manager().GetLevelByName(researchDetailName);
}

PanelResearchDetail::State PanelResearchDetail::CurrentState() const {
    if (!Manager().IsUnlockResearch(researchDetailName)) return State::Locked;
    if (Level() > 0) return Manager().IsMaxLevel(researchDetailName) ? State::Complete : State::Upgradable;
    return Manager().CheckCurrentResearch(researchDetailName) ? State::Researching : State::Unresearched;
}

bool PanelResearchDetail::CanImprove() const {
    return CurrentState() == State::Unresearched && Manager().IsEnoughResearchValue(researchDetailName) &&
           !Manager().IsMaxResearcherWorking();
}

bool PanelResearchDetail::CanUpgrade() const {
    return CurrentState() == State::Upgradable && Manager().IsEnoughResearchValue(researchDetailName);
}

int PanelResearchDetail::GemsToFinish() const {
    if (TutorialHints::IsAt(TutorialStepID::Research)) return 0;
    return std::max(ToInt(Manager().GetTimeCoolDown(researchDetailName) / kSecondsPerGem), 0);
}

void PanelResearchDetail::OnShowDetail() {
    const State state = CurrentState();
    const bool isKnown = state == State::Upgradable || state == State::Complete;
    std::string name = ToUpper(Recipe().strName);
    if (isKnown) name += ": Lv " + ToText(Level());
    if (state == State::Upgradable) name += "/" + ToText(ResearchManager::kMaxLevel);
    txtNameDetail->SetText(name);
    imgIconDetail->SetSprite(Recipe().icon);
    imgBGDetail->SetSprite(isKnown ? sprUpgradeDone : sprNormal);
    objTimeWrap->SetActive(!isKnown);
    objComplete->SetActive(state == State::Complete);
    objNotice->SetActive(state == State::Locked);
    if (state == State::Locked) txtNotice->SetText(LockNotice(Recipe()));
    ChangeTextDes();
    ShowTime(state);
    ShowButtons(state);
}

void PanelResearchDetail::ChangeTextDes() {
    const Research& recipe = Recipe();
    const int level = Level();
    const std::string seconds = ToText(recipe.time) + "s";
    const std::string sPoint = GameText::GetTextByID(kStarPointsText) + ": ";
    if (level <= 0) {
        txtProfit->SetText("0 " + Green(Gain(Money(recipe.CalculateProfit(1)))));
        txtTimeMake->SetText("0 " + Yellow(Gain(seconds)));
        txtPoint->SetText(sPoint + "0 " + Yellow(Gain(ToText(recipe.CalculatePoint(1)))));
        return;
    }
    const double profit = recipe.CalculateProfit(level);
    const std::string points = ToText(recipe.CalculatePoint(level));
    txtTimeMake->SetText(seconds);
    if (level >= ResearchManager::kMaxLevel) {
        txtProfit->SetText(Green(Money(profit)));
        txtPoint->SetText(sPoint + Yellow(points));
    } else {
        txtProfit->SetText(Green(Money(profit)) + " " +
                           Yellow(Gain(Money(recipe.CalculateIncreaseNextProfit(profit)))));
        txtPoint->SetText(sPoint + points + " " + Yellow(Gain(ToText(recipe.CalculateIncreaseNextPoint()))));
    }
}

void PanelResearchDetail::ShowTime(State state) {
    const auto total = static_cast<float>(Recipe().timeBlock);
    const float left =
        state == State::Researching ? std::max(Manager().GetTimeCoolDown(researchDetailName), 0.0f) : total;
    txtTimeDetail->SetText(TimeUtil::TimeToString(left));
    processUpgrade->SetAmount(1 - left / total);
}

void PanelResearchDetail::ShowButtons(State state) {
    const std::string price = ToText(Recipe().CalulateReseachPrice(Level()));
    SetShown(btnImprove, state == State::Unresearched);
    btnImprove->SetInteractable(CanImprove());
    // With a researcher free, the reputation is all that is missing.
    if (improveReason) {
        improveReason->TextID =
            Manager().IsMaxResearcherWorking() ? kNeedsReputationAndResearcherText : kNeedsReputationText;
    }
    txtPrice->SetText(price);
    SetShown(btnUpgrade, state == State::Upgradable);
    btnUpgrade->SetInteractable(CanUpgrade());
    txtUpgradePrice->SetText(price);

    SetShown(btnReduce, state == State::Researching);
    objHaveTicket->SetActive(AdPayment::HasTicket());
    objNoTicket->SetActive(!AdPayment::HasTicket());
    SetShown(btnFinish, state == State::Researching);
    btnFinish->SetInteractable(GameManager::instance->IsEnoughGem(GemsToFinish()));
    txtGemSkipTime->SetText(ToText(GemsToFinish()));
}

void PanelResearchDetail::Improve() {
    if (!CanImprove()) return;
    Manager().Research(Recipe());
    TovelAnalyticsManager::instance->TrackEventResearch(ResearchAction::Research, researchDetailName);
}

void PanelResearchDetail::OnUpgrade() {
    if (!CanUpgrade()) return;
    Manager().UpgradeResearch(researchDetailName);
    TovelAnalyticsManager::instance->TrackEventResearch(ResearchAction::Upgrade, researchDetailName);
}

void PanelResearchDetail::Reduce() {
    if (CurrentState() != State::Researching) return;
    if (AdPayment::ByTicket({[this] { Manager().SkipByTicket(researchDetailName); }})) return;
    Manager().SkipByWatchVideo(researchDetailName);
    TovelAnalyticsManager::instance->TrackEventResearch(ResearchAction::WatchAds_SkipTime, researchDetailName);
}

void PanelResearchDetail::Finish() {
    const int gemsSkipTime = GemsToFinish();
    if (CurrentState() != State::Researching || !GameManager::instance->IsEnoughGem(gemsSkipTime)) return;
    ProfileManager::PlayerData().ConsumeGem(gemsSkipTime);
    Manager().SkipNow(researchDetailName);
    TovelAnalyticsManager::instance->TrackEventResearch(ResearchAction::UseGem_SkipTime, researchDetailName);
    if (gemsSkipTime > 0) TovelAnalyticsManager::instance->TrackEventResearchSkipGem(gemsSkipTime);
}

}  // namespace velliora
