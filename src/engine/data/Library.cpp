/*
 * Turns definitions written as JSON into finished values by working out their expressions,
 * conditions, repeats and uses of one another. Each expansion makes its own `Expander`, whose
 * methods call one another recursively down the source and look names up in nested scopes. An
 * object's members are worked out first, then handed to the piece it uses, as arguments and as an
 * overlay on that piece's result. A `Value` keeps its JSON and its written places in step by
 * index, so code that adds or erases a part must do so in both. `pieces` and `trail` are left
 * standing when an error is thrown, because `Where` reads them afterwards.
 */
#include "engine/data/Library.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/Expression.h"

namespace velliora {
namespace {

using Members = Json::object_t;

// Compared before a piece is pushed, so 61 pieces can be open at once and the next use throws.
// This ends definitions that use each other in a circle before the call stack runs out.
constexpr int kDeepestUse = 60;

// Gives null for anything that is not an object, so callers may probe numbers, texts and lists
// without checking first.
const Json* Member(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    for (const auto& [name, member] : object.get_ref<const Members&>()) {
        if (name == key) return &member;
    }
    return nullptr;
}

// Keys that steer the expansion. `ExpandMembers` leaves them out of the result, so they reach
// neither a used piece nor the finished value.
bool IsDirective(std::string_view key) {
    constexpr std::string_view kDirectives[] = {"use", "params", "let", "if", "repeat", "each", "as"};
    return std::ranges::find(kDirectives, key) != std::end(kDirectives);
}

// Lists under these keys are joined by `Overlay` instead of replaced, flattened by `Spliced`, and
// searched by `FindNamed`.
bool Appends(std::string_view key) {
    return key == "children" || key == "parts";
}

/// An object with room for `count` members. Growing one copies all it holds, since its keys are constant.
Json ObjectFor(std::size_t count) {
    Json object = Json::object();
    object.get_ref<Members&>().reserve(count);
    return object;
}

// Like `object[key]`, but a full object is first rebuilt with more room by moving its values: one
// holding 4 members gets room for 9. References to members taken earlier dangle after such a
// rebuild. A key that is already there causes none.
Json& Slot(Json& object, const std::string& key) {
    Members& members = object.get_ref<Members&>();
    // The `+ 1` gives an empty object room for one member, where doubling alone would leave it at
    // zero.
    if (members.size() == members.capacity() && !Member(object, key)) {
        Json larger = ObjectFor(members.size() * 2 + 1);
        for (auto& [name, member] : members) larger[name] = std::move(member);
        object = std::move(larger);
    }
    return object[key];
}

/// The member `index` of an object, in order; an ordered map hides the list's own `[]`.
template <class Map>
auto& MemberAt(Map& members, std::size_t index) {
    return *(members.begin() + static_cast<std::ptrdiff_t>(index));
}

/// A value being worked out, with where each of its parts was written.
struct Value {
    // Part `i` of `written` belongs to member or element `i` of `json`. `written` may hold fewer
    // parts, which is why it is read through `PartOf`.
    Json json;
    WrittenAt written;
};

/// The written place of part `index`; the whole's own where the parts are not known.
WrittenAt& PartOf(WrittenAt& whole, std::size_t index) {
    // Filling the gap can move the parts already there, so a reference from an earlier call on the
    // same `whole` may no longer hold.
    if (whole.parts.size() <= index) whole.parts.resize(index + 1, WrittenAt{whole.at, {}, {}});
    return whole.parts[index];
}

// A missing key gives the member count, which is also the index a new member will get.
std::size_t IndexOf(const Json& object, std::string_view key) {
    const Members& members = object.get_ref<const Members&>();
    for (std::size_t index = 0; index < members.size(); ++index) {
        if (MemberAt(members, index).first == key) return index;
    }
    return members.size();
}

/// Sets a member, keeping the written places in step.
void Put(Value& object, const std::string& key, Value&& member) {
    // Must be found before `Slot` adds the key. With two members and a new key this is 2, the very
    // place where the member then lands.
    const std::size_t index = IndexOf(object.json, key);
    Slot(object.json, key) = std::move(member.json);
    PartOf(object.written, index) = std::move(member.written);
}

// Lays one object over another and uses up `overlay`. Objects merge member by member, so {"w": 5}
// over {"w": 1, "h": 2} gives {"w": 5, "h": 2}. Lists under the `Appends` keys are joined, base
// entries first. Other values replace what was there, lists included, and new keys go at the end.
// Both sides must be objects.
void Overlay(Value& base, Value&& overlay) {
    Members& members = overlay.json.get_ref<Members&>();
    for (std::size_t index = 0; index < members.size(); ++index) {
        auto& [key, json] = MemberAt(members, index);
        Value value{std::move(json), std::move(PartOf(overlay.written, index))};
        const std::size_t at = IndexOf(base.json, key);
        // The key exists in this branch, so `Slot` does not rebuild the object and the pointer
        // stays good through the merge below.
        Json* slot = at < base.json.size() ? &Slot(base.json, key) : nullptr;
        if (slot && slot->is_object() && value.json.is_object()) {
            // Both halves are moved out for the recursive merge and must both be put back
            // afterwards, or the base would keep an emptied member.
            Value inner{std::move(*slot), std::move(PartOf(base.written, at))};
            Overlay(inner, std::move(value));
            *slot = std::move(inner.json);
            // Index `at` is sure to exist, since `PartOf` made it when `inner` was filled.
            base.written.parts[at] = std::move(inner.written);
        } else if (slot && Appends(key) && slot->is_array() && value.json.is_array()) {
            WrittenAt& list = PartOf(base.written, at);
            // A base list of three entries with no known parts gets three here, so the first
            // appended part lands at index 3, beside its entry. Without this the places would slip
            // against the entries.
            list.parts.resize(slot->size(), WrittenAt{list.at, {}, {}});
            for (std::size_t item = 0; item < value.json.size(); ++item) {
                slot->push_back(std::move(value.json[item]));
                list.parts.push_back(std::move(PartOf(value.written, item)));
            }
        } else {
            // Reached for new keys and for kinds that do not merge, such as a number over an
            // object.
            Put(base, key, std::move(value));
        }
    }
}

/// The nearest descendant of that name, with where it was written.
std::pair<Json*, WrittenAt*> FindNamed(Value& root, const std::string& name) {
    // A growing queue makes the search breadth first: all entries of one level are tested before
    // those below them. The root's own name is not tested, and it must be an object.
    std::vector<std::pair<Json*, WrittenAt*>> queue{{&root.json, &root.written}};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        // Copied out of the queue on purpose, because `emplace_back` below may move the queue's
        // storage.
        auto [object, written] = queue[next];
        Members& members = object->get_ref<Members&>();
        for (std::size_t member = 0; member < members.size(); ++member) {
            auto& [key, list] = MemberAt(members, member);
            if (!Appends(key) || !list.is_array()) continue;
            WrittenAt& listWritten = PartOf(*written, member);
            for (std::size_t item = 0; item < list.size(); ++item) {
                Json& child = list[item];
                const Json* childName = Member(child, "name");
                // The first match in list order wins when several entries of a level share the
                // name. A "name" that is not a text matches nothing.
                if (childName && *childName == name) return {&child, &PartOf(listWritten, item)};
                if (child.is_object()) queue.emplace_back(&child, &PartOf(listWritten, item));
            }
        }
    }
    return {nullptr, nullptr};
}

/// One expansion. Errors leave it as bare reasons; `trail` then tells where it stood.
class Expander {
public:
    Expander(const Library& library, const Data& root) : library(library), root(root) {}

    /// Nothing when an "if" leaves the value out.
    std::optional<Value> Expand(const Json& value, const Scope& scope) {
        // Texts, lists and objects can hold something to work out. Numbers, booleans and null pass
        // through as they are.
        if (value.is_string()) return ExpandText(value, scope);
        if (value.is_array()) return ExpandList(value, scope);
        if (!value.is_object()) return Value{value, Here(value)};
        // One value cannot become several here. `ExpandList` catches such entries before they get
        // this far, so this is met by a member's value or a whole definition.
        if (Member(value, "repeat") || Member(value, "each")) throw DataError("only a list's entry can be repeated");
        return ExpandObject(value, scope);
    }

    /// `given` holds arguments and overlays, already expanded.
    std::optional<Value> Use(std::string_view name, Value&& given) {
        if (!library.Has(name)) throw DataError(fmt::format("there is nothing named \"{}\"", name));
        // A use that sits behind a false "if" is not followed, so a definition may use itself as
        // long as a condition ends it.
        if (pieces.size() > kDeepestUse) throw DataError(fmt::format("\"{}\" uses itself without end", name));
        const Data& definition = library.Definition(name);
        // Steps from this trail length on lie inside the new piece; the ones before belong to
        // whoever used it.
        pieces.push_back({&definition, trail.size()});

        // Starts empty, so a piece sees its own parameters and none of its user's names.
        Scope scope;
        Value overlay = BindParameters(definition.Raw(), std::move(given), scope);
        std::optional<Value> body = Expand(definition.Raw(), scope);
        // Popped before the overlay is applied, so an error in `Apply` is told at the place of
        // use, not inside the piece.
        pieces.pop_back();

        // With nothing to lay over it, a piece may be any kind of value; only `Apply` insists on
        // an object.
        if (body && !overlay.json.empty()) Apply(*body, std::move(overlay), name);
        return body;
    }

    /// The innermost piece and the path inside it, then the pieces that led there.
    std::string Where() const {
        std::string where;
        std::size_t end = trail.size();
        // Each piece owns the trail from its start up to the start of the piece inside it. With
        // starts 0 and 3 and a trail of 5, the inner one follows steps 3 and 4, the outer one 0 to
        // 2.
        for (auto piece = pieces.rbegin(); piece != pieces.rend(); end = piece++->trailStart) {
            where += (where.empty() ? "" : ", used by ") + Follow(*piece->definition, piece->trailStart, end);
        }
        // The outermost piece began before any step was taken, so `root` has no path of its own to
        // add.
        if (end == 0 && !where.empty()) return where;
        return where + (where.empty() ? "" : ", used by ") + Follow(root, 0, end);
    }

private:
    struct Piece {
        const Data* definition;
        // Length of the trail when the piece was entered.
        std::size_t trailStart;
    };
    struct Step {
        // Empty for a step into a list, where `index` counts instead. It views a key of the
        // source, which must outlive the trail.
        std::string_view key;
        std::size_t index = 0;
    };

    /// Where the steps of the trail from `from` to `to` lead inside `start`, as far as they can be followed.
    std::string Follow(const Data& start, std::size_t from, std::size_t to) const {
        const Json* at = &start.Raw();
        for (; from < to; ++from) {
            const Json* next =
                trail[from].key.empty()
                    ? (at->is_array() && trail[from].index < at->size() ? &(*at)[trail[from].index] : nullptr)
                    : Member(*at, trail[from].key);
            // Settles for the deepest value reached, so an error still gets a place when a step
            // has no match.
            if (!next) break;
            at = next;
        }
        return start.At(*at).Where();
    }

    /// The document whose values are being worked out.
    const Data& Document() const { return pieces.empty() ? root : *pieces.back().definition; }
    // `value` has to lie inside the current document, so this must not be given worked-out copies.
    WrittenAt Here(const Json& value) const { return {Document().At(value), {}}; }

    // For spots that need some value: one left out by its "if" becomes null.
    Value ExpandOrNull(const Json& value, const Scope& scope) {
        return Expand(value, scope).value_or(Value{Json(), Here(value)});
    }

    /// Returns what `given` holds besides arguments.
    Value BindParameters(const Json& definition, Value&& given, Scope& scope) {
        const Json* parameters = Member(definition, "params");
        if (!parameters) return std::move(given);
        if (!parameters->is_object()) throw DataError("\"params\" must be an object");
        Members& members = given.json.get_ref<Members&>();
        for (const auto& [name, fallback] : parameters->get_ref<const Members&>()) {
            const std::size_t argument = IndexOf(given.json, name);
            // The text "!" as a fallback marks a parameter that has none. A given argument is
            // taken even if it is null.
            if (argument == members.size() && fallback == "!") {
                throw DataError(fmt::format("\"{}\" must be given", name));
            }
            // Fallbacks are worked out in the scope being filled, so one can refer to parameters
            // listed before it but not to later ones.
            Value value = argument == members.size()
                              ? ExpandOrNull(fallback, scope)
                              : Value{std::move(MemberAt(members, argument).second), PartOf(given.written, argument)};
            scope.Set(name, std::move(value.json), std::move(value.written));
        }
        Value overlay{ObjectFor(members.size()), {given.written.at, {}}};
        for (std::size_t index = 0; index < members.size(); ++index) {
            auto& [key, value] = MemberAt(members, index);
            // Parameters went into the scope above and had their values moved out; laying them
            // over the body as well would add emptied members.
            if (Member(*parameters, key)) continue;
            overlay.json[key] = std::move(value);
            overlay.written.parts.push_back(std::move(PartOf(given.written, index)));
        }
        return overlay;
    }

    // Lays the keys beside a "use" over the finished piece, then patches the named descendants
    // that "into" lists.
    static void Apply(Value& body, Value&& overlay, std::string_view name) {
        if (!body.json.is_object()) throw DataError(fmt::format("nothing can be laid over \"{}\"", name));
        Value into{Json::object(), {}};
        if (const std::size_t at = IndexOf(overlay.json, "into"); at < overlay.json.size()) {
            into = {std::move(overlay.json["into"]), std::move(PartOf(overlay.written, at))};
            // Taken out first, or "into" would end up as a member of the body. Its written place
            // must go too, since later members move down by one.
            overlay.json.erase("into");
            if (at < overlay.written.parts.size()) {
                overlay.written.parts.erase(overlay.written.parts.begin() + static_cast<std::ptrdiff_t>(at));
            }
        }
        // Comes before the patches, so "into" can also reach children that this overlay has just
        // appended.
        Overlay(body, std::move(overlay));
        if (!into.json.is_object()) throw DataError(fmt::format("\"into\" of \"{}\" must be an object", name));
        Members& targets = into.json.get_ref<Members&>();
        for (std::size_t index = 0; index < targets.size(); ++index) {
            auto& [target, patch] = MemberAt(targets, index);
            auto [named, written] = FindNamed(body, target);
            if (!named || !patch.is_object()) throw DataError(fmt::format("\"{}\" has no \"{}\"", name, target));
            // The descendant is moved out, merged and moved back through the same two pointers,
            // which leaves it at its place in the tree.
            Value inner{std::move(*named), std::move(*written)};
            Overlay(inner, Value{std::move(patch), std::move(PartOf(into.written, index))});
            *named = std::move(inner.json);
            *written = std::move(inner.written);
        }
    }

    static Json Compute(std::string_view expression, const Scope& scope) {
        try {
            return Evaluate(expression, scope);
        } catch (const DataError& error) {
            // Adds the expression's text to the reason; the place in the document is put in front
            // later, by `Expanded`.
            throw DataError(fmt::format("{} in \"{}\"", error.what(), expression));
        }
    }

    /// A value that only names another stands where that one was written.
    WrittenAt WrittenFor(const Json& source, std::string_view expression, const Scope& scope) const {
        // A bare name such as `size` passes, while `size * 2` does not, because of the blanks and
        // the star. The cast matters: `isalnum` is undefined for negative characters.
        const bool isName = !expression.empty() && std::ranges::all_of(expression, [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
        });
        const WrittenAt* named = isName ? scope.FindWritten(expression) : nullptr;
        return named ? *named : Here(source);
    }

    Value ExpandText(const Json& source, const Scope& scope) {
        const std::string_view text = source.get_ref<const std::string&>();
        // The letter test keeps "$5" a plain text and leaves "${" to `Interpolate`. A lone "$" or
        // "=" is plain text as well.
        const bool isName = text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
        if (isName || (text.size() > 1 && text[0] == '=')) {
            // The result keeps the type the expression gave, whereas interpolation below yields a
            // text in every case.
            return {Compute(text.substr(1), scope), WrittenFor(source, text.substr(1), scope)};
        }
        return {Interpolate(text, scope), Here(source)};
    }

    // Replaces each "${...}" by its spelled value. For "a${x}b" it adds "a", works out "x", and
    // goes on with "b".
    static std::string Interpolate(std::string_view text, const Scope& scope) {
        std::string result;
        for (auto open = text.find("${"); open != std::string_view::npos; open = text.find("${")) {
            // The first closing brace ends the expression, so an expression cannot contain one
            // itself.
            const auto close = text.find('}', open);
            if (close == std::string_view::npos) throw DataError("a \"${\" is not closed");
            result += text.substr(0, open);
            const Json part = Compute(text.substr(open + 2, close - open - 2), scope);
            if (part.is_object()) throw DataError("an object cannot be written into a text");
            result += Spell(part);
            // What was written in is already behind the view, so a "${" that comes out of a value
            // is not expanded again.
            text.remove_prefix(close + 1);
        }
        return result.append(text);
    }

    /// The value of "if", "repeat" or "each", where a text is always an expression.
    Value Directive(const Json& value, const Scope& scope) {
        if (!value.is_string()) return ExpandOrNull(value, scope);
        const std::string_view text = value.get_ref<const std::string&>();
        // The leading "=" is optional here: "n > 2" and "=n > 2" mean the same.
        const std::string_view expression = text.substr(text.starts_with('=') ? 1 : 0);
        return {Compute(expression, scope), WrittenFor(value, expression, scope)};
    }

    // Entries left out by their "if" close the gap, and repeated ones add several, so result
    // indices can differ from source indices. The trail counts in the source.
    Value ExpandList(const Json& list, const Scope& scope) {
        Value result{Json::array(), Here(list)};
        for (std::size_t index = 0; index < list.size(); ++index) {
            const Json& entry = list[index];
            trail.push_back({.index = index});
            if (Member(entry, "repeat") || Member(entry, "each")) {
                Repeat(entry, scope, result);
            } else if (auto value = Expand(entry, scope)) {
                result.json.push_back(std::move(value->json));
                result.written.parts.push_back(std::move(value->written));
            }
            // Reached on success only; an error leaves the step in place for `Where`.
            trail.pop_back();
        }
        return result;
    }

    // Appends one result for each turn. With {"each": [4, 5], "value": "$item"} the list gains 4
    // and 5.
    void Repeat(const Json& entry, const Scope& scope, Value& result) {
        const Json* each = Member(entry, "each");
        // Worked out once, in the surrounding scope, so it cannot use the entry's own "let".
        // "each" wins if both are there.
        Value over = Directive(each ? *each : *Member(entry, "repeat"), scope);
        if (each ? !over.json.is_array() : !over.json.is_number()) {
            throw DataError("cannot repeat over " + over.json.dump());
        }
        const Json* as = Member(entry, "as");
        const std::string name = as ? Spell(*as) : each ? "item" : "i";

        // A fraction is cut off, so 2.7 repeats twice; zero or less repeats not at all.
        const int count = each ? static_cast<int>(over.json.size()) : over.json.get<int>();
        for (int i = 0; i < count; ++i) {
            // A new scope for each turn, in which the entry's "let" and "if" are worked out anew.
            // A false "if" thus drops a single turn, not the whole repeat.
            Scope inner(&scope);
            if (each) inner.Set("i", i);
            if (each) {
                // Each element is used in one turn only, so it can be moved out. Its written place
                // goes along, so a value that just names it is traced to the list.
                inner.Set(name, std::move(over.json[i]), PartOf(over.written, static_cast<std::size_t>(i)));
            } else {
                inner.Set(name, Json(i));
            }
            if (auto value = ExpandObject(entry, inner)) {
                result.json.push_back(std::move(value->json));
                result.written.parts.push_back(std::move(value->written));
            }
        }
    }

    // The order matters: "let" first, so that "if" and the members can use its names, then "if",
    // then the members, and "use" last.
    std::optional<Value> ExpandObject(const Json& object, const Scope& outer) {
        Scope scope(&outer);
        if (const Json* let = Member(object, "let")) {
            if (!let->is_object()) throw DataError("\"let\" must be an object");
            for (const auto& [name, value] : let->get_ref<const Members&>()) {
                // Set one by one in the same scope, so a name can build on those before it.
                Value named = ExpandOrNull(value, scope);
                scope.Set(name, std::move(named.json), std::move(named.written));
            }
        }
        const Json* condition = Member(object, "if");
        // Returns before the members are touched, so mistakes and further uses in a part that is
        // left out have no effect.
        if (condition && !IsTruthy(Directive(*condition, scope).json)) return std::nullopt;

        // Arguments are worked out here, in the user's scope and document, before the piece is
        // entered.
        Value result = ExpandMembers(object, scope);
        if (const Json* use = Member(object, "use")) {
            trail.push_back({.key = "use"});
            // The name may itself be an expression, which lets a parameter choose the piece.
            const std::string name = Spell(ExpandOrNull(*use, scope).json);
            // A piece that is missing is told at the "use" that names it; a mistake inside is told inside.
            if (!library.Has(name)) throw DataError(fmt::format("there is nothing named \"{}\"", name));
            trail.pop_back();
            return Use(name, std::move(result));
        }
        // Lets a condition or repeat yield something other than an object: {"if": "open", "value":
        // 5} becomes 5, while {"value": 5} alone stays an object.
        const bool isPlainValue = result.json.size() == 1 && Member(result.json, "value") &&
                                  (condition || Member(object, "repeat") || Member(object, "each"));
        if (!isPlainValue) return result;
        return Value{std::move(result.json["value"]), std::move(PartOf(result.written, 0))};
    }

    Value ExpandMembers(const Json& object, const Scope& scope) {
        // Room for all source members up front, so `Put` does not have to rebuild the object.
        Value result{ObjectFor(object.size()), Here(object)};
        for (const auto& [key, member] : object.get_ref<const Members&>()) {
            if (IsDirective(key)) continue;
            trail.push_back({.key = key});
            // A member left out by its "if" is missing from the result altogether, not null.
            if (auto value = Expand(member, scope)) {
                // A value that only names another is traced to where that one was written, so the
                // member that asked for it is noted separately.
                if (&value->written.at.Raw() != &member) value->written.key = Document().At(member);
                const bool hasComputedKey = key.find("${") != std::string::npos;
                // A key such as "${side}Door" gets its name here. If two keys come out the same,
                // the later value replaces the earlier one.
                const std::string name = hasComputedKey ? Interpolate(key, scope) : key;
                Put(result, name, Appends(key) ? Spliced(*std::move(value)) : *std::move(value));
            }
            trail.pop_back();
        }
        return result;
    }

    // Flattens lists within a list and drops nulls, keeping the order: [a, [b, [null, c]]] becomes
    // [a, b, c]. An entry can thus stand for a whole list of children or for none.
    static Value Spliced(Value&& list) {
        if (!list.json.is_array()) return std::move(list);
        Value flat{Json::array(), {list.written.at, {}}};
        for (std::size_t index = 0; index < list.json.size(); ++index) {
            Value entry{std::move(list.json[index]), std::move(PartOf(list.written, index))};
            if (entry.json.is_array()) {
                Value inner = Spliced(std::move(entry));
                for (std::size_t item = 0; item < inner.json.size(); ++item) {
                    flat.json.push_back(std::move(inner.json[item]));
                    flat.written.parts.push_back(std::move(PartOf(inner.written, item)));
                }
            } else if (!entry.json.is_null()) {
                flat.json.push_back(std::move(entry.json));
                flat.written.parts.push_back(std::move(entry.written));
            }
        }
        return flat;
    }

    // Both references must outlive the expander, which lives only for one call of `Expanded`.
    const Library& library;
    const Data& root;
    std::vector<Piece> pieces;
    std::vector<Step> trail;
};

/// Where each part of a value written elsewhere came from, such as arguments given in code.
WrittenAt Mirror(const Data& data) {
    WrittenAt written{data, {}};
    if (data.Raw().is_structured()) {
        // Iterating visits members or elements in order, so the parts line up with their indices.
        for (const Json& part : data.Raw()) written.parts.push_back(Mirror(data.At(part)));
    }
    return written;
}

// Runs `work` on a fresh expander, so calls share no `pieces` or `trail`. A value left out becomes
// null, and a `DataError` is thrown again with its place in front.
template <class Work>
Data Expanded(const Library& library, const Data& root, const std::string& origin, Work work) {
    Expander expander(library, root);
    try {
        std::optional<Value> value = work(expander);
        if (!value) return {Json(), origin};
        return {std::move(value->json), origin, std::move(value->written)};
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", expander.Where(), error.what()));
    }
}

}  // namespace

void Library::Add(const Data& file) {
    for (const auto& [name, definition] : file.Members()) {
        // `emplace` keeps the first definition of a name, so the error can point at both places.
        // Definitions taken in before the clash stay in the library.
        const auto [entry, isNew] = definitions.emplace(name, definition);
        if (!isNew) definition.Fail("is also defined at " + entry->second.Where());
    }
}

bool Library::Has(std::string_view name) const {
    return definitions.contains(name);
}

// Throws if `name` is unknown. Only the definition's own "params" count, not those of a piece it
// uses.
bool Library::HasParameter(std::string_view name, std::string_view parameter) const {
    const Json* parameters = Member(Definition(name).Raw(), "params");
    return parameters && Member(*parameters, parameter);
}

// Sorted by name, as the map keeps them, whatever the order in which files were added.
std::vector<std::string> Library::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, definition] : definitions) names.push_back(name);
    return names;
}

// The reference stays good while more files are added, since a map does not move its entries.
const Data& Library::Definition(std::string_view name) const {
    const auto entry = definitions.find(name);
    if (entry == definitions.end()) throw DataError(fmt::format("The assets define nothing named \"{}\"", name));
    return entry->second;
}

Data Library::Expand(std::string_view name, const Data& arguments) const {
    if (!arguments.IsNull() && !arguments.IsObject()) arguments.Fail("expected an object");
    // Looked up outside `Expanded`, so an unknown name fails with the plain message, without a
    // place in front.
    const Data& definition = Definition(name);
    return Expanded(*this, definition, definition.Path(), [&](Expander& expander) {
        // Arguments are passed on as they stand: the text "=1+1" arrives as that text and is not
        // worked out.
        return expander.Use(name, arguments.IsNull() ? Value{Json::object(), {definition, {}}}
                                                     : Value{arguments.Raw(), Mirror(arguments)});
    });
}

Data Library::ExpandValue(const Data& value) const {
    // Starts with an empty scope, so the value can use only names it sets itself. A "repeat" or
    // "each" at its top is refused by `Expand`.
    return Expanded(*this, value, value.Path(),
                    [&](Expander& expander) { return expander.Expand(value.Raw(), Scope()); });
}

}  // namespace velliora
