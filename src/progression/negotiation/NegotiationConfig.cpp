/*
 * Fetches a guest's job text by JobLocalizeID on each call.
 */
#include "progression/negotiation/NegotiationConfig.h"

#include "foundation/text/GameText.h"

namespace velliora {

std::string NegotiationID::GetJob() const {
    return GameText::GetTextByID(JobLocalizeID);
}

}  // namespace velliora
