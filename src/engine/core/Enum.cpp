/*
 * Recovers an enum's names and numbers from its declaration text.
 */
#include "engine/core/Enum.h"

#include <algorithm>

#include "engine/core/Format.h"

namespace velliora {

EnumTable::EnumTable(std::string_view declaration) {
    int value = 0;
    for (const std::string& enumerator : Split(declaration, ',')) {
        // Allows a trailing comma.
        if (Trim(enumerator).empty()) continue;
        const auto sides = Split(enumerator, '=');
        // Numbers run on as in C++: "Left, Right = 4, Top" gives 0, 4, 5. Anything but a plain
        // decimal throws.
        if (sides.size() > 1) value = ParseInt(sides[1]).value();
        entries.push_back({std::string(Trim(sides[0])), value++});
    }
}

std::string EnumTable::NameOf(int value) const {
    // Of names that share a number, the first wins.
    const auto entry = std::ranges::find(entries, value, &Entry::value);
    return entry == entries.end() ? ToText(value) : entry->name;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    return entry == entries.end() ? std::nullopt : std::optional(entry->value);
}

}  // namespace velliora
