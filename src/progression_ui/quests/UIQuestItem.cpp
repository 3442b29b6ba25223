#include "progression_ui/quests/UIQuestItem.h"

#include "progression/quests/QuestHelperUI.h"
#include "progression/quests/QuestManager.h"
#include "progression_ui/quests/PanelQuest.h"
#include "ui/PanelTools.h"

namespace velliora {

namespace {

constexpr int kFlyingIcons = 10;
constexpr float kScatterSideways = 300, kScatterDown = 250, kScatterUp = 150;
constexpr float kArrivalScale = 0.2f;

QuestManager& Quests() {
    return ProfileManager::PlayerData().GetQuestManager();
}

}  // namespace

REGISTER_BEHAVIOUR(QuestReward);
REGISTER_BEHAVIOUR(UIQuestItem);

void QuestReward::TakeOff(Vec3 from, Node* counter) {
    rewardBoxRT = counter;
    node->SetWorldPosition(from);
    const Vec3 scatter{Random::Range(-kScatterSideways, kScatterSideways), Random::Range(-kScatterDown, kScatterUp), 0};
    Tween(node).MoveWorld(from + scatter, 2 * flyTime).OnComplete([this] { ToRewardBox(); });
}

void QuestReward::ToRewardBox() {
    Tween(node).Scale(kArrivalScale, 3 * flyTime);
    Tween(node).MoveWorld(rewardBoxRT->WorldPosition(), 3 * flyTime).OnComplete([this] { Reached(); });
}

void QuestReward::Reached() {
    node->Destroy();
}

void UIQuestItem::Bind(FieldReader& field) {
    field("QDetail", QDetail);
    field("QReward", QReward);
    field("RewardImg", RewardImg);
    field.Required("gemIcon", gemIcon);
    field.Required("cashIcon", cashIcon);
    field("goBtn", goBtn);
    field("claimBtn", claimBtn);
    field("doneMark", doneMark);
}

void UIQuestItem::OnCreate() {
    OnTap(goBtn, SoundID::BUTTON_CLICK, this, &UIQuestItem::OnDoQuest);
    claimBtn->clicked.Connect(this, &UIQuestItem::OnClaim);
}

void UIQuestItem::OnShown() {
    QDetail->SetText(currentQuest.GetDes());
}

void UIQuestItem::LoadQuestInfo(const Quest& toActiveQuest) {
    currentQuest = toActiveQuest;
    QDetail->SetText(currentQuest.GetDes());
    QReward->SetText(ToText(currentQuest.reward.amount));
    if (currentQuest.reward.type == ItemType::Gem) RewardImg->SetSprite(gemIcon);
    if (currentQuest.reward.type == ItemType::Cash) RewardImg->SetSprite(cashIcon);
    LoadQuestState();
}

void UIQuestItem::LoadQuestState() {
    const bool isClaimed = Quests().IsQuestClaimed(currentQuest);
    doneMark->SetActive(isClaimed);
    SetShown(claimBtn, !isClaimed && IsQuestClaimable());
    SetShown(goBtn, !isClaimed && !IsQuestClaimable());
}

bool UIQuestItem::IsQuestClaimable() const {
    return Quests().IsQuestClaimable(currentQuest);
}

void UIQuestItem::OnDoQuest() {
    QuestHelperUI::instance->OnGoQuest(currentQuest);
}

void UIQuestItem::OnClaim() {
    if (!IsQuestClaimable()) return;
    PlayEffect(SoundID::QUEST_CLAIM);
    Quests().ClaimQuest(currentQuest);
    SpawnReward();
    PanelQuest::instance->ReplaceQuestUI(*this);
}

void UIQuestItem::SpawnReward() {
    const ItemType type = currentQuest.reward.type;
    if (type != ItemType::Gem && type != ItemType::Cash) return;
    const UIManager& ui = *UIManager::instance;
    for (int i = 0; i < kFlyingIcons; ++i) {
        QuestReward* icon = Instantiate<QuestReward>("QuestReward", PanelQuest::instance->rewardContainer);
        icon->node->Get<Image>()->SetSprite(RewardImg->Sprite());
        icon->TakeOff(RewardImg->GetRect().WorldCenter(), type == ItemType::Gem ? ui.gemRewardPos : ui.cashRewardPos);
    }
}

}  // namespace velliora
