/*
 * Looks a catalogue card up by its ID; null when none has it.
 */
#include "progression/cards/CardDataConfig.h"

#include "engine/core/Find.h"

namespace velliora {

const CardInfo* CardDataConfig::GetCard(int cardID) const {
    return FindBy(cardList, &CardInfo::ID, cardID);
}

}  // namespace velliora
