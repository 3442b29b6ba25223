/*
 * Turns JSON values into C++ fields and back, through a codec for each basic type. Writing goes
 * through `JsonWriter`, which appends to one string and works out the commas from its last
 * character. Reading goes through `FieldReader`, which notes the keys that were asked for, so that
 * `Finish`, called after the last field, can refuse the others. Strict reading reports what does
 * not fit, while lenient reading skips some of these checks.
 */
#include "engine/data/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/data/Assets.h"

namespace velliora {
namespace {

// JSON has no infinity or NaN, so an infinity becomes the largest value of `T` with its sign, and
// NaN becomes 0.
template <class T>
std::string FiniteText(T value) {
    constexpr T kLargest = std::numeric_limits<T>::max();
    return fmt::to_string(std::isnan(value) ? T(0) : std::clamp(value, -kLargest, kLargest));
}

// One number fills every axis. A list may stop at `fewest` entries, and the axes it leaves out are
// 0: with `fewest` at 2, [4, 5] reads as (4, 5, 0).
template <class Vector>
void ReadVector(const Data& data, Vector& vector, int fewest = Vector::length()) {
    if (data.IsNumber()) {
        vector = Vector(data.AsFloat());
        return;
    }
    if (!data.IsList() || data.Size() < fewest || data.Size() > Vector::length()) {
        data.Fail(fmt::format("expected {} numbers", Vector::length()));
    }
    // Filled apart from `vector`, so that an entry that throws halfway leaves the old value whole.
    // A lenient reader swallows that error and keeps the field.
    Vector read(0);
    for (int axis = 0; axis < data.Size(); ++axis) read[axis] = data[axis].AsFloat();
    vector = read;
}

template <class Vector>
void WriteVector(JsonWriter& out, const Vector& vector) {
    out.Open('[');
    for (int axis = 0; axis < Vector::length(); ++axis) out.Number(vector[axis]);
    out.Close(']');
}

}  // namespace

// No comma follows an opening bracket or a colon. The last character is enough to tell, since a
// finished string ends in a quote, even one whose text ends in a colon.
void JsonWriter::Separate() {
    if (!text.empty() && text.back() != '{' && text.back() != '[' && text.back() != ':') text += ',';
}

void JsonWriter::Literal(std::string_view json) {
    Separate();
    text += json;
}

void JsonWriter::Open(char bracket) {
    Literal({&bracket, 1});
}

void JsonWriter::Close(char bracket) {
    text += bracket;
}

// The key brings the comma before it, and its colon keeps one away from the value: after {"a":1
// the key b gives {"a":1,"b": and then its value.
void JsonWriter::Key(std::string_view key) {
    String(key);
    text += ':';
}

void JsonWriter::Null() {
    Literal("null");
}

void JsonWriter::Bool(bool value) {
    Literal(value ? "true" : "false");
}

void JsonWriter::Number(std::int64_t value) {
    Literal(fmt::format_int(value).c_str());
}

void JsonWriter::Number(float value) {
    Literal(FiniteText(value));
}

void JsonWriter::Number(double value) {
    Literal(FiniteText(value));
}

// Printable ASCII without quotes or backslashes is copied as it is. Other text goes through the
// JSON library for escaping, where `replace` puts a substitute for invalid UTF-8 instead of
// throwing.
void JsonWriter::String(std::string_view value) {
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (!std::ranges::all_of(value, isPlain)) {
        return Literal(Json(value).dump(-1, ' ', false, Json::error_handler_t::replace));
    }
    // Only the opening quote goes through `Literal`, for its comma. The text must be appended
    // directly, or a comma would land after the quote.
    Literal("\"");
    text += value;
    text += '"';
}

// The body needs `this->data`, as the parameter of the same name has been moved from.
FieldReader::FieldReader(Data data, Reading reading) : data(std::move(data)), reading(reading) {
    if (!this->data.IsObject()) this->data.Fail("expected an object");
}

// Keys are noted only in strict reading, the one case where `Finish` looks at them. A field read
// twice is noted twice, which does no harm.
std::optional<Data> FieldReader::Take(std::string_view name) {
    auto member = data.Find(name);
    if (member && reading.strict) taken.emplace_back(name);
    return member;
}

void FailOutOfRange(const Data& data, double lowest, double highest, bool unbounded) {
    data.Fail(unbounded ? fmt::format("expected a number of {} or more", lowest)
                        : fmt::format("expected a number from {} to {}", lowest, highest));
}

// Gives a single bit, for `CheckKind` to test against a type's mask. An optional int allows 4 | 1
// = 5, so a string, 8, shares no bit and is refused.
unsigned KindOf(const Data& data) {
    if (data.IsNull()) return kNullKind;
    if (data.IsBool()) return kBoolKind;
    if (data.IsNumber()) return kNumberKind;
    if (data.IsString()) return kStringKind;
    return data.IsList() ? kListKind : kObjectKind;
}

// Call this only once every field has been shown, or a key whose field is still to come is
// reported as unknown.
void FieldReader::Finish() const {
    if (!reading.strict) return;
    for (const auto& [key, member] : data.Raw().get_ref<const Json::object_t&>()) {
        if (std::ranges::find(taken, key) == taken.end()) data[key].FailKey("there is no such field");
    }
}

// Only text is looked up in the table; a number is taken as it stands.
int ReadEnum(const Data& data, const EnumTable& table) {
    if (!data.IsString()) return data.AsInt();
    const auto value = table.ValueOf(data.AsString());
    if (!value) data.Fail(fmt::format("\"{}\" is not one of this field's values", data.AsString()));
    return *value;
}

// clang-format off
void Codec<bool>::Read(const Data& data, bool& value, Reading) { value = data.AsBool(); }
void Codec<bool>::Write(JsonWriter& out, const bool& value) { out.Bool(value); }
// The cast picks the overload: a plain int would be ambiguous between the integer and the floating
// ones.
void Codec<int>::Write(JsonWriter& out, const int& value) { out.Number(std::int64_t{value}); }
void Codec<float>::Write(JsonWriter& out, const float& value) { out.Number(value); }
void Codec<double>::Read(const Data& data, double& value, Reading) { value = data.AsDouble(); }
void Codec<double>::Write(JsonWriter& out, const double& value) { out.Number(value); }
void Codec<std::string>::Read(const Data& data, std::string& value, Reading) { value = data.AsString(); }
void Codec<std::string>::Write(JsonWriter& out, const std::string& value) { out.String(value); }
void Codec<Data>::Read(const Data& data, Data& value, Reading) { value = data; }
void Codec<Data>::Write(JsonWriter& out, const Data& value) { out.Literal(value.ToJson()); }
void Codec<Vec2>::Read(const Data& data, Vec2& value, Reading) { ReadVector(data, value); }
void Codec<Vec2>::Write(JsonWriter& out, const Vec2& value) { WriteVector(out, value); }
void Codec<Vec3>::Read(const Data& data, Vec3& value, Reading) { ReadVector(data, value, 2); }
void Codec<Vec3>::Write(JsonWriter& out, const Vec3& value) { WriteVector(out, value); }
void Codec<Vec4>::Read(const Data& data, Vec4& value, Reading) { ReadVector(data, value); }
void Codec<Vec4>::Write(JsonWriter& out, const Vec4& value) { WriteVector(out, value); }
// clang-format on

// An asset's number that its field cannot hold is a mistake, where clamping it would give a figure that nobody wrote.
// A stored record's reads as the nearest, and its range then holds it.
void Codec<int>::Read(const Data& data, int& value, Reading reading) {
    value = data.AsInt();
    // A double holds every int exactly, so any difference means that the number did not fit:
    // 3000000000 is refused.
    if (reading.strict && value != data.AsDouble()) FailOutOfRange(data, INT_MIN, INT_MAX, false);
}

void Codec<float>::Read(const Data& data, float& value, Reading reading) {
    value = data.AsFloat();
    // Tests the size, not equality as for int, because an ordinary 0.1 already changes when it
    // becomes a float.
    if (reading.strict && std::abs(data.AsDouble()) > FLT_MAX) FailOutOfRange(data, -FLT_MAX, FLT_MAX, false);
}

// Reads the raw JSON, because `AsInt` returns only an int. A number written as 5.0 is refused,
// being stored as floating point.
void Codec<std::int64_t>::Read(const Data& data, std::int64_t& value, Reading) {
    if (!data.Raw().is_number_integer()) data.Fail("expected a whole number");
    value = data.Raw().get<std::int64_t>();
}

void Codec<std::int64_t>::Write(JsonWriter& out, const std::int64_t& value) {
    out.Number(value);
}

void Codec<Color>::Read(const Data& data, Color& value, Reading) {
    const auto color = Assets::FindColor(data.AsString());
    if (!color) data.Fail(fmt::format("\"{}\" is not a colour", data.AsString()));
    value = *color;
}

// Writes eight hex digits with alpha last: (1, 0.5, 0, 1) becomes "FF8000FF", as 127.5 rounds up
// to 128. Channels are clamped first, which keeps each to two digits.
void Codec<Color>::Write(JsonWriter& out, const Color& value) {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    out.String(fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(value.r), byte(value.g), byte(value.b), byte(value.a)));
}

}  // namespace velliora
