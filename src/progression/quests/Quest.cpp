/*
 * Puts a quest's level into its localized description and passes the quest to QuestHelperUI for
 * guidance, if that has an instance.
 */
#include "progression/quests/Quest.h"

#include "engine/core/Format.h"
#include "foundation/text/GameText.h"
#include "progression/quests/QuestHelperUI.h"

namespace velliora {

std::string Quest::GetDes() const {
    return FormatText(GameText::GetTextOr(DesLocalizeID, des), level);
}

void Quest::GoToHelperUI() const {
    if (QuestHelperUI::instance) QuestHelperUI::instance->OnGoQuest(*this);
}

}  // namespace velliora
