#include "engine/data/Library.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/Expression.h"

namespace velliora {
namespace {

using Members = Json::object_t;

constexpr int kDeepestUse = 60;

const Json* Member(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    for (const auto& [name, member] : object.get_ref<const Members&>()) {
        if (name == key) return &member;
    }
    return nullptr;
}

bool IsDirective(std::string_view key) {
    constexpr std::string_view kDirectives[] = {"use", "params", "let", "if", "repeat", "each", "as"};
    return std::ranges::find(kDirectives, key) != std::end(kDirectives);
}

bool Appends(std::string_view key) {
    return key == "children" || key == "parts";
}

/// An object with room for `count` members. Growing one copies all it holds, since its keys are constant.
Json ObjectFor(std::size_t count) {
    Json object = Json::object();
    object.get_ref<Members&>().reserve(count);
    return object;
}

Json& Slot(Json& object, const std::string& key) {
    Members& members = object.get_ref<Members&>();
    if (members.size() == members.capacity() && !Member(object, key)) {
        Json larger = ObjectFor(members.size() * 2 + 1);
        for (auto& [name, member] : members) larger[name] = std::move(member);
        object = std::move(larger);
    }
    return object[key];
}

void Overlay(Json& base, Json&& overlay) {
    for (auto& [key, value] : overlay.get_ref<Members&>()) {
        Json& slot = Slot(base, key);
        if (slot.is_object() && value.is_object()) {
            Overlay(slot, std::move(value));
        } else if (Appends(key) && slot.is_array() && value.is_array()) {
            for (Json& item : value) slot.push_back(std::move(item));
        } else {
            slot = std::move(value);
        }
    }
}

/// The nearest descendant of that name.
Json* FindNamed(Json& root, const std::string& name) {
    std::vector<Json*> queue{&root};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (auto& [key, list] : queue[next]->get_ref<Members&>()) {
            if (!Appends(key)) continue;
            for (Json& child : list) {
                const Json* childName = Member(child, "name");
                if (childName && *childName == name) return &child;
                if (child.is_object()) queue.push_back(&child);
            }
        }
    }
    return nullptr;
}

/// One expansion. Errors leave it as bare reasons; `trail` then tells where it stood.
class Expander {
public:
    explicit Expander(const Library& library) : library(library) {}

    /// Nothing when an "if" leaves the value out.
    std::optional<Json> Expand(const Json& value, const Scope& scope) {
        if (value.is_string()) return ExpandText(value.get_ref<const std::string&>(), scope);
        if (value.is_array()) return ExpandList(value, scope);
        if (!value.is_object()) return std::optional<Json>(std::in_place, value);
        if (Member(value, "repeat") || Member(value, "each")) throw DataError("only a list's entry can be repeated");
        return ExpandObject(value, scope);
    }

    /// `given` holds arguments and overlays, already expanded.
    std::optional<Json> Use(std::string_view name, Json&& given) {
        if (!library.Has(name)) throw DataError(fmt::format("there is nothing named \"{}\"", name));
        if (pieces.size() > kDeepestUse) throw DataError(fmt::format("\"{}\" uses itself without end", name));
        const Data& definition = library.Definition(name);
        pieces.push_back({&definition, trail.size()});

        Scope scope;
        Json overlay = BindParameters(definition.Raw(), std::move(given), scope);
        std::optional<Json> body = Expand(definition.Raw(), scope);
        pieces.pop_back();

        if (body && !overlay.empty()) Apply(*body, std::move(overlay), name);
        return body;
    }

    /// The innermost piece and the path inside it, then the pieces that led there.
    std::string Where(const std::string& root) const {
        const auto path = [this](std::size_t from, std::size_t to) {
            std::string steps;
            for (; from < to; ++from) steps += "/" + trail[from].Spelt();
            return steps;
        };
        std::string where;
        std::size_t end = trail.size();
        for (auto piece = pieces.rbegin(); piece != pieces.rend(); end = piece++->trailStart) {
            where += (where.empty() ? "" : ", used by ") + piece->definition->Where() + path(piece->trailStart, end);
        }
        return end == 0 && !where.empty() ? where : where + (where.empty() ? "" : ", used by ") + root + path(0, end);
    }

private:
    struct Piece {
        const Data* definition;
        std::size_t trailStart;
    };
    struct Step {
        std::string_view key;
        std::size_t index = 0;

        std::string Spelt() const { return key.empty() ? std::to_string(index) : std::string(key); }
    };

    Json ExpandOrNull(const Json& value, const Scope& scope) { return Expand(value, scope).value_or(Json()); }

    /// Returns what `given` holds besides arguments.
    Json BindParameters(const Json& definition, Json&& given, Scope& scope) {
        const Json* parameters = Member(definition, "params");
        if (!parameters) return std::move(given);
        if (!parameters->is_object()) throw DataError("\"params\" must be an object");
        for (const auto& [name, fallback] : parameters->get_ref<const Members&>()) {
            const auto argument = given.find(name);
            if (argument == given.end() && fallback == "!") throw DataError(fmt::format("\"{}\" must be given", name));
            scope.Set(name, argument == given.end() ? ExpandOrNull(fallback, scope) : std::move(*argument));
        }
        Json overlay = ObjectFor(given.size());
        for (auto& [key, value] : given.get_ref<Members&>()) {
            if (!Member(*parameters, key)) overlay[key] = std::move(value);
        }
        return overlay;
    }

    static void Apply(Json& body, Json&& overlay, std::string_view name) {
        if (!body.is_object()) throw DataError(fmt::format("nothing can be laid over \"{}\"", name));
        Json into = Json::object();
        if (Member(overlay, "into")) {
            into = std::move(overlay["into"]);
            overlay.erase("into");
        }
        Overlay(body, std::move(overlay));
        for (auto& [target, patch] : into.items()) {
            Json* named = FindNamed(body, target);
            if (!named || !patch.is_object()) throw DataError(fmt::format("\"{}\" has no \"{}\"", name, target));
            Overlay(*named, std::move(patch));
        }
    }

    static Json Compute(std::string_view expression, const Scope& scope) {
        try {
            return Evaluate(expression, scope);
        } catch (const DataError& error) {
            throw DataError(fmt::format("{} in \"{}\"", error.what(), expression));
        }
    }

    static Json ExpandText(std::string_view text, const Scope& scope) {
        const bool isName = text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
        if (isName || (text.size() > 1 && text[0] == '=')) return Compute(text.substr(1), scope);

        std::string result;
        for (auto open = text.find("${"); open != std::string_view::npos; open = text.find("${")) {
            const auto close = text.find('}', open);
            if (close == std::string_view::npos) throw DataError("a \"${\" is not closed");
            result += text.substr(0, open);
            result += Spell(Compute(text.substr(open + 2, close - open - 2), scope));
            text.remove_prefix(close + 1);
        }
        return result.append(text);
    }

    /// The value of "if", "repeat" or "each", where a text is always an expression.
    Json Directive(const Json& value, const Scope& scope) {
        if (!value.is_string()) return ExpandOrNull(value, scope);
        const std::string_view text = value.get_ref<const std::string&>();
        return Compute(text.substr(text.starts_with('=') ? 1 : 0), scope);
    }

    Json ExpandList(const Json& list, const Scope& scope) {
        Json result = Json::array();
        for (std::size_t index = 0; index < list.size(); ++index) {
            const Json& entry = list[index];
            trail.push_back({.index = index});
            if (Member(entry, "repeat") || Member(entry, "each")) {
                Repeat(entry, scope, result);
            } else if (auto value = Expand(entry, scope)) {
                result.push_back(*std::move(value));
            }
            trail.pop_back();
        }
        return result;
    }

    void Repeat(const Json& entry, const Scope& scope, Json& result) {
        const Json* each = Member(entry, "each");
        Json over = Directive(each ? *each : *Member(entry, "repeat"), scope);
        if (each ? !over.is_array() : !over.is_number()) throw DataError("cannot repeat over " + over.dump());
        const Json* as = Member(entry, "as");
        const std::string name = as ? Spell(*as) : each ? "item" : "i";

        const int count = each ? static_cast<int>(over.size()) : over.get<int>();
        for (int i = 0; i < count; ++i) {
            Scope inner(&scope);
            if (each) inner.Set("i", i);
            inner.Set(name, each ? std::move(over[i]) : Json(i));
            if (auto value = ExpandObject(entry, inner)) result.push_back(*std::move(value));
        }
    }

    std::optional<Json> ExpandObject(const Json& object, const Scope& outer) {
        Scope scope(&outer);
        if (const Json* let = Member(object, "let")) {
            if (!let->is_object()) throw DataError("\"let\" must be an object");
            for (const auto& [name, value] : let->get_ref<const Members&>())
                scope.Set(name, ExpandOrNull(value, scope));
        }
        const Json* condition = Member(object, "if");
        if (condition && !IsTruthy(Directive(*condition, scope))) return std::nullopt;

        Json result = ExpandMembers(object, scope);
        if (const Json* use = Member(object, "use")) return Use(Spell(ExpandOrNull(*use, scope)), std::move(result));
        const bool isPlainValue = result.size() == 1 && Member(result, "value") &&
                                  (condition || Member(object, "repeat") || Member(object, "each"));
        return std::optional<Json>(std::in_place, std::move(isPlainValue ? result["value"] : result));
    }

    Json ExpandMembers(const Json& object, const Scope& scope) {
        Json result = ObjectFor(object.size());
        for (const auto& [key, member] : object.get_ref<const Members&>()) {
            if (IsDirective(key)) continue;
            trail.push_back({.key = key});
            if (auto value = Expand(member, scope)) {
                const bool hasComputedKey = key.find("${") != std::string::npos;
                result[hasComputedKey ? Spell(ExpandText(key, scope)) : key] =
                    Appends(key) ? Spliced(*std::move(value)) : *std::move(value);
            }
            trail.pop_back();
        }
        return result;
    }

    static Json Spliced(Json&& list) {
        if (!list.is_array()) return std::move(list);
        Json flat = Json::array();
        for (Json& entry : list) {
            if (entry.is_array()) {
                for (Json& inner : Spliced(std::move(entry))) flat.push_back(std::move(inner));
            } else if (!entry.is_null()) {
                flat.push_back(std::move(entry));
            }
        }
        return flat;
    }

    const Library& library;
    std::vector<Piece> pieces;
    std::vector<Step> trail;
};

template <class Work>
Data Expanded(const Library& library, const std::string& origin, Work work) {
    Expander expander(library);
    try {
        return {work(expander).value_or(Json()), origin};
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", expander.Where(origin), error.what()));
    }
}

}  // namespace

void Library::Add(const Data& file) {
    for (const auto& [name, definition] : file.Members()) {
        const auto [entry, isNew] = definitions.emplace(name, definition);
        if (!isNew) definition.Fail("is also defined at " + entry->second.Where());
    }
}

bool Library::Has(std::string_view name) const {
    return definitions.contains(name);
}

bool Library::HasParameter(std::string_view name, std::string_view parameter) const {
    const Json* parameters = Member(Definition(name).Raw(), "params");
    return parameters && Member(*parameters, parameter);
}

std::vector<std::string> Library::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, definition] : definitions) names.push_back(name);
    return names;
}

const Data& Library::Definition(std::string_view name) const {
    const auto entry = definitions.find(name);
    if (entry == definitions.end()) throw DataError(fmt::format("The assets define nothing named \"{}\"", name));
    return entry->second;
}

Data Library::Expand(std::string_view name, const Data& arguments) const {
    if (!arguments.IsNull() && !arguments.IsObject()) arguments.Fail("expected an object");
    return Expanded(*this, Definition(name).Where(), [&](Expander& expander) {
        return expander.Use(name, arguments.IsNull() ? Json::object() : Json(arguments.Raw()));
    });
}

Data Library::ExpandValue(const Data& value) const {
    return Expanded(*this, value.Where(), [&](Expander& expander) { return expander.Expand(value.Raw(), Scope()); });
}

}  // namespace velliora
