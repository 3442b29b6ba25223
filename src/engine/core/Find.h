#pragma once

#include <algorithm>
#include <iterator>

namespace velliora {

/// The first element whose `member` equals `value`, or null: `FindBy(cards, &Card::id, 7)`.
template <class List, class Member, class Value>
auto* FindBy(List& list, Member member, const Value& value) {
    const auto found = std::ranges::find(list, value, member);
    return found == std::end(list) ? nullptr : &*found;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::ranges::find(list, value) != std::end(list);
}

}  // namespace velliora
