/*
 * Gives a shop card's name and description, with the card's own texts to fall back on. A
 * NameLocalizeID of 0 or less skips the lookup.
 */
#include "progression/cards/CardIAP.h"

#include "foundation/text/GameText.h"

namespace velliora {

std::string CardIAP::GetName() const {
    return NameLocalizeID > 0 ? GameText::GetTextOr(NameLocalizeID, name) : name;
}

std::string CardIAP::GetDes() const {
    return GameText::GetTextOr(DesLocalizeID, description);
}

}  // namespace velliora
