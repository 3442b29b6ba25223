/*
 * Makes, checks and reads gift codes.
 */
#include "shop/GiftCode.h"

#include "engine/core/Find.h"
#include "engine/core/Random.h"
#include "engine/data/Fields.h"

namespace velliora {
namespace {
// With 62 glyphs, ten places allow about 8.4 x 10^17 codes.
constexpr int kGeneratedLength = 10;
}

std::string GiftCode::GenerateRandomString() {
    std::string text;
    for (int i = 0; i < kGeneratedLength; ++i) text += Random::Pick(glyphs);
    return text;
}

bool GiftCode::IsWellFormed(std::string_view code) {
    return !code.empty() && code.find_first_not_of(glyphs) == std::string_view::npos;
}

GiftCode GiftCode::Parse(const std::string& key, std::string_view json) {
    const Data record = Data::Parse(json, "gift code");
    // Naming the code here keeps the member's default from generating a random one.
    GiftCode gift{.code = key};
    for (const Data& entry : record["rewards"].Items()) {
        const ItemPackage item{entry["type"].As<ItemType>(), entry["amount"].AsInt()};
        // Fail throws, so one bad entry rejects the whole record. An amount of zero passes.
        if (!Contains(EnumValues<ItemType>(), item.type)) entry.Fail("there is no such type of reward");
        if (item.amount < 0) entry.Fail("the amount is negative");
        gift.rewards.push_back(item);
    }
    return gift;
}

}  // namespace velliora
