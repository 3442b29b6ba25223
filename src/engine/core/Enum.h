#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enum class whose values know their names: `NAMED_ENUM(Side, Left, Right = 4);` at namespace scope.
#define NAMED_ENUM(Name, ...)                                    \
    enum class Name { __VA_ARGS__ };                             \
    inline const ::velliora::EnumTable& TableOf(Name) {          \
        static const ::velliora::EnumTable kTable(#__VA_ARGS__); \
        return kTable;                                           \
    }                                                            \
    static_assert(true)

namespace velliora {

/// The names and numbers of one `NAMED_ENUM`.
class EnumTable {
public:
    struct Entry {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

template <class E>
concept NamedEnum = requires(E value) {
    TableOf(value);
};

/// The value's name, or its number as text when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    return TableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = TableOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : TableOf(E{}).Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace velliora
