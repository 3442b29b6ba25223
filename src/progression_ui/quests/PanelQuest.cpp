#include "progression_ui/quests/PanelQuest.h"

#include <algorithm>

#include "progression/quests/QuestManager.h"
#include "progression/tutorials/Tutorials.h"
#include "progression_ui/PopIn.h"
#include "progression_ui/quests/UIQuestItem.h"
#include "ui/PanelTools.h"
#include "ui/TutorialHints.h"

namespace velliora {

namespace {
constexpr int kFirstClaimLine = 428;
constexpr float kReplaceSeconds = 0.2f;
}  // namespace

REGISTER_BEHAVIOUR(PanelQuest);

void PanelQuest::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("btnClose", btnClose);
    field.Required("questRowTemplate", questRowTemplate);
    field("questContainer", questContainer);
    field("noneOfQuest", noneOfQuest);
    field("rewardContainer", rewardContainer);
}

void PanelQuest::OnCreate() {
    UIPanel::OnCreate();
    instance = this;
    OnTap(btnClose, SoundID::BUTTON_CLICK, this, &PanelQuest::OnClose);
    LoadAllQuest();
}

void PanelQuest::LoadAllQuest() {
    QuestManager& quests = ProfileManager::PlayerData().GetQuestManager();
    quests.RewindQuests();
    for (int i = 0; i < QuestManager::kQuestsInView; ++i) {
        const Quest* quest = quests.GetNextQuests();
        if (!quest) break;
        uiQuestItems.push_back(Instantiate<UIQuestItem>(questRowTemplate, questContainer));
        uiQuestItems.back()->LoadQuestInfo(*quest);
    }
    CheckNonOfQuest();
}

void PanelQuest::CheckNonOfQuest() {
    noneOfQuest->SetActive(uiQuestItems.empty());
}

void PanelQuest::OnShown() {
    for (UIQuestItem* row : uiQuestItems) {
        row->LoadQuestState();
        PopInRow(*row->node, row->node->SiblingIndex());
    }
    if (TutorialHints::IsAt(TutorialStepID::ClaimQuest)) Start(ICheckShowTut());
}

Routine PanelQuest::ICheckShowTut() {
    co_await Seconds(TutorialHints::kOpeningSeconds);
    // A quick finger may have claimed it already.
    if (!TutorialHints::IsAt(TutorialStepID::ClaimQuest)) co_return;
    const auto claimable = std::ranges::find_if(uiQuestItems, &UIQuestItem::IsQuestClaimable);
    if (claimable == uiQuestItems.end()) {
        TutorialHints::FinishAndClose();
    } else {
        TutorialHints::PointAt((*claimable)->GetClaimBtnTranform());
    }
}

void PanelQuest::ReplaceQuestUI(UIQuestItem& questUI) {
    if (TutorialHints::IsAt(TutorialStepID::ClaimQuest)) {
        TutorialHints::FinishAndClose();
        Tutorials::instance->ShowIntro({GameText::GetTextByID(kFirstClaimLine)});
    }
    if (const Quest* next = ProfileManager::PlayerData().GetQuestManager().GetNextQuests()) {
        questUI.LoadQuestInfo(*next);
        questUI.node->BringToFront();
        PopIn(*questUI.node, 0, kReplaceSeconds);
    } else {
        std::erase_if(uiQuestItems, [&](UIQuestItem* row) { return row == &questUI; });
        questUI.node->Destroy();
    }
    CheckNonOfQuest();
}

void PanelQuest::OnClose() {
    UIManager::instance->ClosePanelQuest();
}

}  // namespace velliora
