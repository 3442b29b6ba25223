/*
 * Turns a reward's type and amount into display text through one table, kLabels, whose rows hold
 * an amount pattern, a text id and a fixed ending. AmountToString and TypeToString both find their
 * row with LabelsOf but differ when there is none: the first throws, the second returns an empty
 * string. Names that have a text id go through GameText, so they follow the current language.
 */
#include "foundation/rewards/ItemReward.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Format.h"
#include "foundation/text/GameText.h"

namespace velliora {
namespace {

constexpr int kNoText = 0;
constexpr const char* kCounted = "+{0}";
constexpr const char* kPercent = "+{0}%";
constexpr const char* kHours = "+{0}H";
constexpr const char* kUncounted = "";

/// A kind is named by its text, followed by `literal`.
struct Labels {
    ItemType type;
    const char* amount;
    int textID = kNoText;
    const char* literal = "";
};

using enum ItemType;
// A new ItemType needs a row here, or AmountToString throws for it. Rows may share a text id:
// Reputation and Reputation_IncreasePercent both use 453 and differ only in the percent sign.
constexpr Labels kLabels[] = {
    {Gem, kCounted, 160},
    {FreeChest, kCounted, 166},
    {NormalChest, kCounted, 165},
    {AdvancedChest, kCounted, 164},
    {Card, kCounted, kNoText, "CARD"},
    {Cash, kCounted, kNoText, "CASH"},
    {PremiumSuit, kUncounted, 159},
    {GodenSuit, kUncounted, 158},
    {OfflineTime, kHours, 161},
    {IncreaseProfit, kPercent, 32},
    {RemoveAds, kUncounted, 174},
    {TimeSkip_1H, kCounted, 177, " 1H"},
    {TimeSkip_4H, kCounted, 177, " 4H"},
    {TimeSkip_24H, kCounted, 177, " 24H"},
    {ADTicket, kCounted, 175},
    {NormalSkinBox, kCounted, 165},
    {AdvancedSkinBox, kCounted, 164},
    {ExpertSkinBox, kCounted, 413},
    {VIPMarketing, kUncounted, 162},
    {SpecialCharactor, kUncounted, 414},
    {Uniform, kUncounted, 420},
    {ResearchValue, kCounted, kNoText, "RESEARCH"},
    {Researcher, kCounted, 454},
    {Reputation, kCounted, 453},
    {Reputation_IncreasePercent, kPercent, 453},
    {Biscuit5, kCounted},
    {Candy5, kCounted},
    {Melon5, kCounted},
    {Potato5, kCounted},
    {Sushi5, kCounted},
};

const Labels* LabelsOf(ItemType type) {
    const Labels* found = std::ranges::find(kLabels, type, &Labels::type);
    return found == std::end(kLabels) ? nullptr : found;
}

}  // namespace

void ItemReward::OnEnable() {
    // Both flags are overwritten from the type, so changing the type later calls for another
    // OnEnable.
    skinReward = type == Uniform;
    specialCharactorReward = type == SpecialCharactor;
}

std::string ItemReward::AmountToString() const {
    const Labels* labels = LabelsOf(type);
    if (!labels) throw std::logic_error("Not implemented: a reward of type " + EnumName(type));
    return FormatText(labels->amount, amount);
}

std::string ItemReward::TypeToString() const {
    const Labels* labels = LabelsOf(type);
    if (!labels) return {};
    // Only the looked-up text is put in upper case, so literals are written in capitals.
    // TimeSkip_4H gives text 177 followed by " 4H", Card gives just "CARD", and Biscuit5, with
    // neither, gives an empty name.
    return labels->textID == kNoText ? labels->literal : GameText::GetUpperTextByID(labels->textID) + labels->literal;
}

}  // namespace velliora
