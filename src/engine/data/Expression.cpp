/*
 * Evaluates the text of an expression straight to a JSON value, with no syntax tree in between.
 * `Evaluate` starts a recursive-descent parser whose methods call one another from the loosest
 * binding to the tightest: choices, binary signs, unary signs, then single values with their
 * indexes. They all take text from the front of one shared view, so the order of their calls is
 * the grammar. Names are looked up through a chain of scopes, the innermost first.
 */
#include "engine/data/Expression.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>

#include "engine/core/Math.h"

namespace velliora {
namespace {

using List = Json::array_t;

// Booleans count as 1 and 0, so `true + true` is 2, but text is never converted: `'3' - 1` throws.
double NumberOf(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (!value.is_number()) throw DataError(value.dump() + " is not a number");
    return value.get<double>();
}

/// Whole results stay whole, so that they can name things and fill whole-number fields.
Json FromNumber(double number) {
    // Division by zero and the root of a negative number end up here as an infinity or NaN, which
    // JSON cannot hold.
    if (!std::isfinite(number)) throw DataError("the result is not a number");
    // Below this bound a double holds whole numbers exactly and the cast to `int64_t` cannot
    // overflow. 6 / 2 becomes 3, while 7 / 2 stays 3.5.
    constexpr double kLargestExact = 1e15;
    const bool isWhole = number == std::trunc(number) && std::abs(number) < kLargestExact;
    return isWhole ? Json(static_cast<std::int64_t>(number)) : Json(number);
}

// A key that an object lacks gives null, while a position outside a list throws. An object's index
// is spelled first, so 3 finds the member "3".
Json Index(const Json& container, const Json& index) {
    if (container.is_object()) return container.value(Spell(index), Json());
    const double position = NumberOf(index);
    if (!container.is_array() || position < 0 || position >= static_cast<double>(container.size())) {
        throw DataError(fmt::format("{} has no entry {}", container.dump(), position));
    }
    // The cast drops a fraction, so 1.7 picks entry 1. The range check must come first, as casting
    // -1 to an unsigned type is undefined.
    return container[static_cast<std::size_t>(position)];
}

// Text wins over other kinds: `'slot' + 2` gives "slot2". A list plus a number reaches `NumberOf`,
// which throws.
Json Add(const Json& a, const Json& b) {
    if (a.is_string() || b.is_string()) return Spell(a) + Spell(b);
    if (!a.is_array() || !b.is_array()) return FromNumber(NumberOf(a) + NumberOf(b));
    Json joined = a;
    joined.insert(joined.end(), b.begin(), b.end());
    return joined;
}

// The same seeds in the same order give the same number, and no seeds give one constant. Each seed
// enters as the bits of a double, so 1 and true are the same seed.
double Noise(const List& seeds) {
    std::uint64_t bits = 0x9E3779B97F4A7C15;
    for (const Json& seed : seeds) {
        bits = (bits ^ std::bit_cast<std::uint64_t>(NumberOf(seed))) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 32)) * 0x94D049BB133111EB;
        bits = (bits ^ (bits >> 29)) * 0xBF58476D1CE4E5B9;
    }
    // The top 53 bits, as many as a double holds exactly, are scaled by 2^-53, so the result is at
    // least 0 and below 1.
    return std::ldexp(static_cast<double>(bits >> 11), -53);
}

Json Call(std::string_view name, const List& arguments) {
    const auto at = [&](std::size_t index) -> const Json& {
        if (index >= arguments.size()) throw DataError(fmt::format("{}() needs more arguments", name));
        return arguments[index];
    };
    const auto number = [&](std::size_t index) { return NumberOf(at(index)); };

    // Angles are in degrees: sin(90) is 1.
    if (name == "sin") return FromNumber(std::sin(glm::radians(number(0))));
    if (name == "cos") return FromNumber(std::cos(glm::radians(number(0))));
    if (name == "abs") return FromNumber(std::abs(number(0)));
    if (name == "floor") return FromNumber(std::floor(number(0)));
    if (name == "ceil") return FromNumber(std::ceil(number(0)));
    if (name == "round") return FromNumber(std::round(number(0)));
    if (name == "sqrt") return FromNumber(std::sqrt(number(0)));
    if (name == "pow") return FromNumber(std::pow(number(0), number(1)));
    if (name == "min") return std::min(at(0), *std::ranges::min_element(arguments));
    if (name == "max") return std::max(at(0), *std::ranges::max_element(arguments));
    if (name == "mix") return FromNumber(std::lerp(number(0), number(1), number(2)));
    if (name == "rand") return Noise(arguments);
    if (name == "len") return at(0).size();
    // The position is clamped to the list: of three entries, 7 picks entry 2 and -1 picks entry 0.
    // An empty list still throws, in `Index`.
    if (name == "pick") return Index(at(0), std::max(0.0, std::min(number(1), static_cast<double>(at(0).size()) - 1)));
    throw DataError(fmt::format("there is no function \"{}\"", name));
}

// A higher `precedence` binds tighter. `apply` gets two finished values, so skipping the right
// side of `&&` and `||` is left to `Parser::Binary`.
struct Operator {
    std::string_view sign;
    int precedence;
    Json (*apply)(const Json&, const Json&);
};

// Where one sign begins another, the longer comes first.
constexpr Operator kOperators[] = {
    {"||", 1, [](const Json& a, const Json& b) -> Json { return IsTruthy(a) || IsTruthy(b); }},
    {"&&", 2, [](const Json& a, const Json& b) -> Json { return IsTruthy(a) && IsTruthy(b); }},
    {"==", 3, [](const Json& a, const Json& b) -> Json { return a == b; }},
    {"!=", 3, [](const Json& a, const Json& b) -> Json { return a != b; }},
    {"<=", 4, [](const Json& a, const Json& b) -> Json { return NumberOf(a) <= NumberOf(b); }},
    {">=", 4, [](const Json& a, const Json& b) -> Json { return NumberOf(a) >= NumberOf(b); }},
    {"<", 4, [](const Json& a, const Json& b) -> Json { return NumberOf(a) < NumberOf(b); }},
    {">", 4, [](const Json& a, const Json& b) -> Json { return NumberOf(a) > NumberOf(b); }},
    {"+", 5, Add},
    {"-", 5, [](const Json& a, const Json& b) { return FromNumber(NumberOf(a) - NumberOf(b)); }},
    {"*", 6, [](const Json& a, const Json& b) { return FromNumber(NumberOf(a) * NumberOf(b)); }},
    {"/", 6, [](const Json& a, const Json& b) { return FromNumber(NumberOf(a) / NumberOf(b)); }},
    {"%", 6, [](const Json& a, const Json& b) { return FromNumber(std::fmod(NumberOf(a), NumberOf(b))); }},
};

/// Evaluates as it parses. Where `live` is false the text is only passed over, as in a branch not taken.
class Parser {
public:
    Parser(std::string_view text, const Scope& scope) : rest(text), scope(scope) {}

    Json Whole() {
        Json value = Choice(true);
        if (Peek() != '\0') throw DataError(fmt::format("unexpected \"{}\"", rest));
        return value;
    }

private:
    // Skips spaces, but no other white space, and returns the next character without taking it, or
    // '\0' at the end. Code that reads `rest` directly relies on this having run first.
    char Peek() {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        return rest.empty() ? '\0' : rest.front();
    }

    bool Accept(char sign) {
        if (Peek() != sign) return false;
        rest.remove_prefix(1);
        return true;
    }

    void Expect(char sign) {
        if (!Accept(sign)) throw DataError(fmt::format("expected '{}'", sign));
    }

    std::string_view Take(std::size_t length) {
        const std::string_view taken = rest.substr(0, length);
        rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view Name() {
        const auto end = std::ranges::find_if(rest, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        if (end == rest.begin()) throw DataError("expected a value");
        return Take(end - rest.begin());
    }

    // Both branches are parsed, to find where each ends, but at most one is live: in `n > 0 ? 10 /
    // n : 0` with n at 0, the division is passed over and cannot throw.
    Json Choice(bool live) {
        Json condition = Binary(1, live);
        if (!Accept('?')) return condition;
        const bool holds = IsTruthy(condition);
        Json ifSo = Choice(live && holds);
        Expect(':');
        Json ifNot = Choice(live && !holds);
        return holds ? std::move(ifSo) : std::move(ifNot);
    }

    // Takes signs of at least `lowestPrecedence`. The right side asks for one more than its sign
    // has, so equal signs group from the left: in `8 - 3 - 2` the first right side stops at the
    // second minus, giving 5 and then 3.
    Json Binary(int lowestPrecedence, bool live) {
        Json left = Unary(live);
        while (Peek() != '\0') {
            const auto* next = std::ranges::find_if(kOperators, [&](auto& op) { return rest.starts_with(op.sign); });
            if (next == std::end(kOperators) || next->precedence < lowestPrecedence) break;
            Take(next->sign.size());
            // A truthy left side settles `||` and a falsy one settles `&&`, so the right side is
            // only passed over and its value cannot change the result.
            const bool isDecided = next->sign == (IsTruthy(left) ? "||" : "&&");
            const Json right = Binary(next->precedence + 1, live && !isDecided);
            if (live) left = next->apply(left, right);
        }
        return left;
    }

    // Binds tighter than a binary sign but looser than an index: `-a.b` negates the member.
    Json Unary(bool live) {
        if (Accept('!')) return !IsTruthy(Unary(live));
        if (Accept('+')) return Unary(live);
        if (Accept('-')) {
            const Json value = Unary(live);
            return live ? FromNumber(-NumberOf(value)) : Json();
        }
        Json value = Primary(live);
        while (Peek() == '[' || Peek() == '.') {
            const Json index = Accept('.') ? Json(Name()) : Enclosed('[', ']', live);
            if (live) value = Index(value, index);
        }
        return value;
    }

    Json Enclosed(char open, char close, bool live) {
        Expect(open);
        Json value = Choice(live);
        Expect(close);
        return value;
    }

    // Serves lists and function arguments alike. Empty is allowed, but after a comma `Choice` must
    // find a value, so `[1,]` throws.
    List Entries(char close, bool live) {
        List entries;
        while (!Accept(close)) {
            if (!entries.empty()) Expect(',');
            entries.push_back(Choice(live));
        }
        return entries;
    }

    Json Primary(bool live) {
        if (Peek() == '(') return Enclosed('(', ')', live);
        if (Accept('[')) return Entries(']', live);
        if (Accept('\'')) {
            // Without a closing quote `find` gives `npos`, `Take` uses up the rest and `Expect`
            // throws.
            Json text = Take(rest.find('\''));
            Expect('\'');
            return text;
        }
        if (std::isdigit(static_cast<unsigned char>(Peek())) || Peek() == '.') {
            double number = 0;
            Take(std::from_chars(rest.begin(), rest.end(), number).ptr - rest.begin());
            return FromNumber(number);
        }
        // The `$` is optional: `$count` and `count` name the same value.
        Accept('$');
        return Named(Name(), live);
    }

    // A bracket after the name makes it a call, even if the scope holds that name. Scope values
    // come before true, false and null, so they can hide them. In passed-over text an unknown name
    // gives null instead of throwing.
    Json Named(std::string_view name, bool live) {
        if (Accept('(')) {
            const List arguments = Entries(')', live);
            return live ? Call(name, arguments) : Json();
        }
        if (const Json* value = scope.Find(name)) return *value;
        if (name == "true" || name == "false") return name == "true";
        if (name == "null" || !live) return {};
        throw DataError(fmt::format("there is no value \"{}\"", name));
    }

    std::string_view rest;
    const Scope& scope;
};

}  // namespace

// Searches backwards, so the latest `Set` of a name wins, and any value here hides one of the same
// name in an outer scope.
const Scope::Named* Scope::FindNamed(std::string_view name) const {
    for (auto value = values.rbegin(); value != values.rend(); ++value) {
        if (value->name == name) return &*value;
    }
    return outer ? outer->FindNamed(name) : nullptr;
}

// The pointer leads into the scope's vector, so a later `Set` on that scope may leave it dangling.
const Json* Scope::Find(std::string_view name) const {
    const Named* named = FindNamed(name);
    return named ? &named->value : nullptr;
}

// Looks at the same entry as `Find`: if that has no origin the result is null, even where a hidden
// outer value has one.
const WrittenAt* Scope::FindWritten(std::string_view name) const {
    const Named* named = FindNamed(name);
    return named && named->written ? &*named->written : nullptr;
}

Json Evaluate(std::string_view expression, const Scope& scope) {
    return Parser(expression, scope).Whole();
}

bool IsTruthy(const Json& value) {
    // Text needs its own branch, because `empty()` on a JSON string is false even when it has no
    // characters. '0' is truthy.
    if (value.is_string()) return !value.get_ref<const std::string&>().empty();
    return value.is_boolean() || value.is_number() ? NumberOf(value) != 0 : !value.empty();
}

std::string Spell(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace velliora
