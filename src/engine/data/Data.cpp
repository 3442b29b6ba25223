#include "engine/data/Data.h"

#include <fmt/format.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

namespace velliora {
namespace {

// Deeper than any real file; nesting without end would overflow the stack of whatever walks it.
constexpr int kDeepestNesting = 200;

std::string StepTo(const Json& parent, const Json::const_iterator& child) {
    if (parent.is_object()) return child.key();
    const auto name = child->find("name");
    return name != child->end() && name->is_string() ? name->get<std::string>()
                                                     : std::to_string(child - parent.begin());
}

// Paths are only needed for errors, so they are searched for then instead of being carried along.
bool FindPath(const Json& from, const Json* target, std::string& path) {
    if (&from == target) return true;
    if (!from.is_structured()) return false;
    for (auto child = from.begin(); child != from.end(); ++child) {
        if (!FindPath(*child, target, path)) continue;
        const std::string step = StepTo(from, child);
        if (step != "children") path.insert(0, "/" + step);
        return true;
    }
    return false;
}

bool IsTooDeep(const Json& json, int depth) {
    if (!json.is_structured()) return false;
    if (depth > kDeepestNesting) return true;
    return std::any_of(json.begin(), json.end(), [depth](const Json& child) { return IsTooDeep(child, depth + 1); });
}

}  // namespace

struct Data::Document {
    Json root;
    std::string origin;
};

Data::Data(Json json, std::string origin)
    : document(std::make_shared<Document>(std::move(json), std::move(origin))), value(&document->root) {}

Data Data::Parse(std::string_view text, std::string origin) {
    try {
        Json json = Json::parse(text, nullptr, true, /*ignore_comments=*/true);
        if (IsTooDeep(json, 0)) throw DataError(origin + ": nested too deeply");
        return {std::move(json), std::move(origin)};
    } catch (const Json::exception& error) {
        throw DataError(fmt::format("{}: {}", origin, error.what()));
    }
}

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
    if (number != std::trunc(number)) Fail("expected a whole number");
    return static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

float Data::AsFloat() const {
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
    return Raw().dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::string Data::Where() const {
    if (!document) return "(no data)";
    std::string path;
    FindPath(document->root, value, path);
    if (path.empty()) return document->origin;
    return document->origin.ends_with(".json") ? document->origin + ": " + path.substr(1) : document->origin + path;
}

void Data::Fail(std::string_view reason) const {
    throw DataError(fmt::format("{}: {}", Where(), reason));
}

Data Data::Child(const Json& child) const {
    Data data = *this;
    data.value = &child;
    return data;
}

}  // namespace velliora
