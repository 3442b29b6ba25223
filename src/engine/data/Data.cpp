/*
 * Parses JSON and gives typed, checked access to it. Each `Data` is a pointer to one value plus a
 * share in the `Document` that owns the whole tree, so children are cheap to hand out and keep the
 * tree alive. A failed check ends in `Fail`, which only then works out the place: `FindSteps`
 * finds the value by address, `PathOf` names the steps, and `TextWalk` follows the same steps
 * through the source text to a line. Documents built from other files can also carry a `WrittenAt`
 * tree, which leads the message back to those.
 */
#include "engine/data/Data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

namespace velliora {
namespace {

// Deeper than any real file; nesting without end would overflow the stack of whatever walks it.
constexpr int kDeepestNesting = 200;

// The member or entry `index` of an object or a list, and the step that names it in a path.
const Json& ChildAt(const Json& parent, std::size_t index, std::string& step) {
    // Members are reached by position, which needs an object type with random-access iterators.
    // Their order must be that of the text, because `LineOf` counts entries with the same indexes.
    if (parent.is_object()) {
        const auto& member = *(parent.get_ref<const Json::object_t&>().begin() + static_cast<std::ptrdiff_t>(index));
        // An empty step is left out by `PathOf`, so the first child of a panel, named "title",
        // reads "/title" and not "/children/title".
        step = member.first == "children" ? "" : member.first;
        return member.second;
    }
    const Json& child = parent[index];
    // An entry goes by its "name" if that is a text, and by its index otherwise.
    const auto name = child.is_object() ? child.find("name") : child.end();
    step = name != child.end() && name->is_string() ? name->get<std::string>() : std::to_string(index);
    return child;
}

// Paths are only needed for errors, so they are searched for then instead of being carried along.
bool FindSteps(const Json& from, const Json* target, std::vector<std::size_t>& steps) {
    // Compares addresses, not contents, so equal values in different places stay distinct. It also
    // means that the target must lie inside this tree and not be a copy.
    if (&from == target) return true;
    if (!from.is_structured()) return false;
    std::size_t index = 0;
    for (auto child = from.begin(); child != from.end(); ++child, ++index) {
        if (!FindSteps(*child, target, steps)) continue;
        // The indexes are added as the recursion returns, innermost first, so inserting at the
        // front leaves them in order from the root.
        steps.insert(steps.begin(), index);
        return true;
    }
    // `steps` is still empty here, which callers then read as the root itself.
    return false;
}

std::string PathOf(const Json& root, const std::vector<std::size_t>& steps) {
    std::string path, step;
    const Json* at = &root;
    for (const std::size_t index : steps) {
        at = &ChildAt(*at, index, step);
        if (!step.empty()) path += "/" + step;
    }
    return path;
}

/// Walks a JSON text, comments and all, to the place where a value is written.
class TextWalk {
public:
    explicit TextWalk(std::string_view text) : text(text) {}

    /// The line of the value at the end of these steps, or of its key; 0 where the text does not agree.
    int LineOf(const std::vector<std::size_t>& steps) {
        // For steps 0, 1 in a text with "{", "a": [", "1," and "2" on lines one to four, the walk
        // enters the object, passes the key, enters the list and skips one entry. Three line
        // breaks lie before the mark, so the result is 4.
        Blank();
        std::size_t mark = at;
        for (const std::size_t step : steps) {
            const char open = Peek();
            if (open != '{' && open != '[') return 0;
            ++at;
            for (std::size_t entry = 0; entry < step; ++entry) {
                if (!Entry(open == '{')) return 0;
                Blank();
                if (Peek() != ',') return 0;
                ++at;
            }
            Blank();
            // Marked ahead of the key, so a member is reported on the line where its key stands,
            // even if the value starts further down.
            mark = at;
            if (open == '{' && !Key()) return 0;
            Blank();
        }
        return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(mark), '\n'));
    }

private:
    // The zero at the end of the text matches no token, so the loops and checks stop there without
    // bounds tests of their own.
    char Peek() const { return at < text.size() ? text[at] : '\0'; }
    void SkipTo(std::string_view end) {
        const auto found = text.find(end, at);
        at = found == std::string_view::npos ? text.size() : found + end.size();
    }
    void Blank() {
        while (true) {
            while (std::isspace(static_cast<unsigned char>(Peek()))) ++at;
            // Comments are skipped like blanks, because `Parse` accepts them and they may stand
            // between any two tokens.
            if (text.substr(at, 2) == "//") {
                SkipTo("\n");
            } else if (text.substr(at, 2) == "/*") {
                SkipTo("*/");
            } else {
                return;
            }
        }
    }
    bool String() {
        if (Peek() != '"') return false;
        for (++at; at < text.size(); ++at) {
            if (text[at] == '\\') {
                // Steps over the escaped character, so that \" does not end the string.
                ++at;
            } else if (text[at] == '"') {
                ++at;
                return true;
            }
        }
        return false;
    }
    bool Key() {
        if (!String()) return false;
        Blank();
        if (Peek() != ':') return false;
        ++at;
        return true;
    }
    bool Entry(bool inObject) {
        Blank();
        return (!inObject || Key()) && Value();
    }
    bool Value() {
        Blank();
        const char first = Peek();
        if (first == '"') return String();
        // Numbers, true, false and null are not checked, only passed over up to the next
        // delimiter.
        if (first != '{' && first != '[') {
            const std::size_t start = at;
            while (at < text.size() && std::string_view(",]}/ \t\r\n").find(text[at]) == std::string_view::npos) ++at;
            return at > start;
        }
        const bool isObject = first == '{';
        const char close = isObject ? '}' : ']';
        ++at;
        Blank();
        for (bool isFirst = true;; isFirst = false) {
            // Tested before the comma, so an empty object or list ends at once.
            if (Peek() == close) {
                ++at;
                return true;
            }
            if (!isFirst) {
                if (Peek() != ',') return false;
                ++at;
            }
            if (!Entry(isObject)) return false;
            Blank();
        }
    }

    std::string_view text;
    std::size_t at = 0;
};

bool IsTooDeep(const Json& json, int depth) {
    if (!json.is_structured()) return false;
    // The root has depth 0, so a container at depth 200 passes and one at 201 fails. Stopping here
    // also bounds this recursion.
    if (depth > kDeepestNesting) return true;
    return std::any_of(json.begin(), json.end(), [depth](const Json& child) { return IsTooDeep(child, depth + 1); });
}

}  // namespace

// Shared by every `Data` taken from the same tree. Their `value` pointers lead into `root`, so
// changing its structure would leave them dangling.
struct Data::Document {
    Json root;
    std::string origin;
    /// The text that was parsed, if any.
    std::string text;
    // Where the parts of a tree put together from other files were written; its `parts` follow the
    // order of the JSON children.
    std::optional<WrittenAt> written;

    /// The file, the line if known and wanted, and the path.
    std::string Describe(const std::vector<std::size_t>& steps, bool withLine = true) const {
        const std::string path = PathOf(root, steps);
        // Only a file has lines to tell; other origins, such as a stored record, go by their path alone.
        const bool isFile = origin.ends_with(".json");
        // Without a line the message falls back to the origin and path alone.
        const int line = text.empty() || !withLine || !isFile ? 0 : TextWalk(text).LineOf(steps);
        const std::string place = line > 0 ? fmt::format("{}:{}", origin, line) : origin;
        if (path.empty()) return place;
        // The path starts with a slash. A file gives "cards.json:12: deck/3", while an origin
        // "record" gives "record/deck/3".
        return isFile ? place + ": " + path.substr(1) : place + path;
    }
};

// `value` is set from `document`, so the class must declare `document` first.
Data::Data(Json json, std::string origin)
    : document(std::make_shared<Document>(Document{std::move(json), std::move(origin), {}, {}})),
      value(&document->root) {}

Data::Data(Json json, std::string origin, WrittenAt written)
    : document(std::make_shared<Document>(Document{std::move(json), std::move(origin), {}, std::move(written)})),
      value(&document->root) {}

Data Data::Parse(std::string_view text, std::string origin) {
    try {
        // Errors of the JSON library are turned into `DataError` below, so callers handle one type
        // for broken files.
        Json json = Json::parse(text, nullptr, true, /*ignore_comments=*/true);
        if (IsTooDeep(json, 0)) throw DataError(origin + ": nested too deeply");
        Data data;
        data.document = std::make_shared<Document>(Document{std::move(json), std::move(origin), std::string(text), {}});
        data.value = &data.document->root;
        return data;
    } catch (const Json::exception& error) {
        throw DataError(fmt::format("{}: {}", origin, error.what()));
    }
}

// An empty `Data` reads as null, so the type tests and `Size` work on it. The `As` methods test
// the type first and may then use `value` directly.
const Json& Data::Raw() const {
    static const Json kNull;
    return value ? *value : kNull;
}

bool Data::IsNull() const {
    return Raw().is_null();
}

bool Data::IsBool() const {
    return Raw().is_boolean();
}

bool Data::IsNumber() const {
    return Raw().is_number();
}

bool Data::IsString() const {
    return Raw().is_string();
}

bool Data::IsList() const {
    return Raw().is_array();
}

bool Data::IsObject() const {
    return Raw().is_object();
}

bool Data::AsBool() const {
    if (!IsBool()) Fail("expected true or false");
    return value->get<bool>();
}

int Data::AsInt() const {
    const double number = AsDouble();
    // 3.0 is accepted and 3.5 refused. A whole number out of range is clamped, so 5000000000
    // becomes 2147483647.
    if (number != std::trunc(number)) Fail("expected a whole number");
    return static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

float Data::AsFloat() const {
    // Clamped before the cast, because casting a double beyond the range of float is undefined.
    return static_cast<float>(std::clamp<double>(AsDouble(), -FLT_MAX, FLT_MAX));
}

double Data::AsDouble() const {
    if (!IsNumber()) Fail("expected a number");
    return value->get<double>();
}

const std::string& Data::AsString() const {
    if (!IsString()) Fail("expected a text");
    return value->get_ref<const std::string&>();
}

bool Data::Has(std::string_view key) const {
    return Find(key).has_value();
}

std::optional<Data> Data::Find(std::string_view key) const {
    // Anything but an object simply has no members, so `Find` and `Has` never fail on the type. A
    // member that is present but null does count as found.
    if (!IsObject()) return std::nullopt;
    for (const auto& [name, member] : value->get_ref<const Json::object_t&>()) {
        if (name == key) return Child(member);
    }
    return std::nullopt;
}

Data Data::operator[](std::string_view key) const {
    auto member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *std::move(member);
}

Data Data::operator[](int index) const {
    if (!IsList() || index < 0 || index >= Size()) Fail(fmt::format("expected a list with an entry {}", index));
    return Child((*value)[index]);
}

int Data::Size() const {
    // Null counts as 0 and a single value, even a text, as 1, so this is no test for a list.
    return static_cast<int>(Raw().size());
}

std::vector<Data> Data::Items() const {
    if (!IsList()) Fail("expected a list");
    std::vector<Data> items;
    items.reserve(value->size());
    for (const Json& item : *value) items.push_back(Child(item));
    return items;
}

std::vector<std::pair<std::string, Data>> Data::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string, Data>> members;
    members.reserve(value->size());
    for (const auto& [key, member] : value->get_ref<const Json::object_t&>()) members.emplace_back(key, Child(member));
    return members;
}

std::string Data::ToJson(int indent) const {
    // Bytes that are not valid UTF-8 are replaced; by default the library would throw.
    return Raw().dump(indent, ' ', false, Json::error_handler_t::replace);
}

// Only the document is kept alive, not `node`, so the node should belong to it. Errors about a
// node from elsewhere would name the root.
Data Data::At(const Json& node) const {
    Data data = *this;
    data.value = &node;
    return data;
}

std::string Data::Where() const {
    return WhereWritten(false);
}

std::string Data::WhereWritten(bool ofKey) const {
    if (!document) return "(no data)";
    std::vector<std::size_t> steps;
    FindSteps(document->root, value, steps);
    const std::string whole = document->Describe(steps);
    if (!document->written) return whole;
    const WrittenAt* part = &*document->written;
    // Goes down the written tree as far as it reaches. With steps 2, 0 and no parts below part 2,
    // the place of part 2 is used, the nearest one known.
    for (const std::size_t step : steps) {
        if (step >= part->parts.size()) break;
        part = &part->parts[step];
    }
    const Data& at = ofKey && part->key.document ? part->key : part->at;
    if (!at.document) return whole;
    const std::string& file = at.document->origin;
    // An origin may be the file name followed by ": " and more, which still counts as the same
    // file. Otherwise the message names both the place of writing and the place of use.
    const bool isSameFile = document->origin == file || document->origin.starts_with(file + ": ");
    return isSameFile ? at.Where() : at.Where() + ", used by " + whole;
}

std::string Data::Path() const {
    if (!document) return "(no data)";
    std::vector<std::size_t> steps;
    FindSteps(document->root, value, steps);
    // Ignores the written places and the line, so the result does not change when text moves
    // within the file.
    return document->Describe(steps, false);
}

void Data::Fail(std::string_view reason) const {
    // Throws in every case, which is what lets the accessors go on without a second check.
    throw DataError(fmt::format("{}: {}", Where(), reason));
}

void Data::FailKey(std::string_view reason) const {
    // Points at the key where its own place is known, and at the value otherwise.
    throw DataError(fmt::format("{}: {}", WhereWritten(true), reason));
}

Data Data::Child(const Json& child) const {
    Data data = *this;
    // Keeps the address inside the shared tree, which `FindSteps` needs later to name this child.
    data.value = &child;
    return data;
}

}  // namespace velliora
