#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/data/Data.h"
#include "engine/data/Range.h"

// A type names its fields once, for reading and writing alike:
//
//     void Fields(auto& field) { field("claimedID", claimedID); field("claimableID", claimableID); }
//
// A field is a number, bool, text, enum, vector, colour, date, `Data`, another such type, or a std::vector, array,
// optional or text-keyed map of those. Specialise `Codec` to teach it a new type.
//
// A number that a stored record keeps names the values that play can produce, beside its name:
//
//     field("level", level, kItemLevels);
//
// An amount that an asset gives, which can be paid or earned but never owed, is declared so where it is named, with
// the range that the game's sums of it can hold, and one outside it is a mistake at the file and line where it is
// written, never clamped:
//
//     field("costPerStaff", costPerStaff, kAuthoredAmount<int>);
namespace velliora {

class Node;

/// How data is being read.
struct Reading {
    /// Assets are strict: an unknown key or a wrong type is an error. Stored records are not: such a field keeps the
    /// value it had, and such a list entry is dropped.
    bool strict = true;
    /// Where references to nodes are looked up from; only set while a behaviour is bound.
    Node* node = nullptr;
};

/// Builds compact JSON text. Numbers that are not finite are written as the nearest that is.
class JsonWriter {
public:
    void Open(char bracket);
    void Close(char bracket);
    void Key(std::string_view key);
    void Null();
    void Bool(bool value);
    void Number(std::int64_t value);
    void Number(float value);
    void Number(double value);
    void String(std::string_view value);
    /// Text that is JSON already.
    void Literal(std::string_view json);
    const std::string& Text() const { return text; }

private:
    void Separate();

    std::string text;
};

template <class T>
struct Codec;

/// Tells that the number at `data` lies outside `lowest` to `highest`. An `unbounded` range tells only its lowest.
[[noreturn]] void FailOutOfRange(const Data& data, double lowest, double highest, bool unbounded);

template <class Bound>
[[noreturn]] void FailOutOfRange(const Data& data, const Range<Bound>& range) {
    FailOutOfRange(data, range.lowest, range.highest, range.highest == std::numeric_limits<Bound>::max());
}

/// Fails unless the number at `data`, or each number of a list there, lies in `range`, as written: before it is brought
/// into the field's type, which would clamp it.
template <class Bound>
void RequireWithin(const Data& data, const Range<Bound>& range) {
    if (data.IsList()) {
        for (const Data& item : data.Items()) RequireWithin(item, range);
    } else if (data.IsNumber() && !(data.AsDouble() >= range.lowest && data.AsDouble() <= range.highest)) {
        FailOutOfRange(data, range);
    }
}

/// A number that an asset gives outside the fields of an object, such as in a row, which must lie in `range`.
template <class T, class Bound>
T ReadWithin(const Data& data, const Range<Bound>& range) {
    RequireWithin(data, range);
    return data.As<T>();
}

/// A stored record whose text is JSON but not of the record's shape: a field of another kind of value than the game
/// writes there, or an object that holds none of the record's fields. Unlike a bad value in an asset, this is not
/// passed over field by field: it tells that the record as a whole cannot be trusted.
struct MisshapenRecord : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The kinds of JSON value that the game writes for a `T`, as bits of `JsonKind`; every kind for a type whose text
/// takes several forms.
enum JsonKind : unsigned {
    kNullKind = 1,
    kBoolKind = 2,
    kNumberKind = 4,
    kStringKind = 8,
    kListKind = 16,
    kObjectKind = 32,
    kAnyKind = 63,
};

template <class T>
struct KindsOf {
    static constexpr unsigned value = kAnyKind;
};
template <>
struct KindsOf<bool> {
    static constexpr unsigned value = kBoolKind;
};
template <>
struct KindsOf<std::string> {
    static constexpr unsigned value = kStringKind;
};
template <class T>
requires std::is_arithmetic_v<T> &&(!std::is_same_v<T, bool>)struct KindsOf<T> {
    static constexpr unsigned value = kNumberKind;
};
// A named enum may also be read from its name, where people write it; `Codec<E>` keeps records to the number.
template <class E>
requires std::is_enum_v<E>
struct KindsOf<E> {
    static constexpr unsigned value = NamedEnum<E> ? kNumberKind | kStringKind : kNumberKind;
};
template <class T>
requires requires(T& value, int& field) {
    value.Fields(field);
} || requires {
    typename T::mapped_type;
}
struct KindsOf<T> {
    static constexpr unsigned value = kObjectKind;
};
// A list of a kind that takes one form; a list of references may also be one path.
template <class T>
struct KindsOf<std::vector<T>> {
    static constexpr unsigned value = KindsOf<T>::value == kAnyKind ? kAnyKind : kListKind;
};
template <class T, std::size_t kSize>
struct KindsOf<std::array<T, kSize>> {
    static constexpr unsigned value = kListKind;
};
template <class T>
struct KindsOf<std::optional<T>> {
    static constexpr unsigned value = KindsOf<T>::value | kNullKind;
};

template <class T>
struct KindsOf<std::shared_ptr<T>> {
    static constexpr unsigned value = KindsOf<T>::value;
};

/// The kind of JSON value that `data` holds, as a bit of `JsonKind`.
unsigned KindOf(const Data& data);

/// Throws `MisshapenRecord` when a stored record holds at `data` a kind of value that the game never writes for a `T`.
template <class T>
void CheckKind(const Data& data, Reading reading) {
    if (!reading.strict && !(KindOf(data) & KindsOf<T>::value)) {
        throw MisshapenRecord(data.Where() + ": not the kind of value that is kept there");
    }
}

/// Reads the fields that it is shown from one JSON object. A field that the data leaves out keeps its value, except
/// for a reference to a node, which is then looked up by the field's name.
class FieldReader {
public:
    FieldReader(Data data, Reading reading);

    template <class T>
    void operator()(std::string_view name, T& value) {
        if (Read(name, value)) return;
        if constexpr (requires { Codec<T>::FindByName(name, value, data, reading, true); }) {
            Codec<T>::FindByName(name, value, data, reading, true);
        }
    }
    /// A number, or each number of a list, that is held to `range`.
    template <class T, class Bound>
    void operator()(std::string_view name, T& value, const Range<Bound>& range) {
        if (const auto member = data.Find(name); member && reading.strict) RequireWithin(*member, range);
        const bool isGiven = Read(name, value);
        const bool isChecked = isGiven && reading.strict;
        if constexpr (requires { value.size(); }) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (HoldTo(value[i], range) && isChecked) FailOutOfRange(data[name][static_cast<int>(i)], range);
            }
        } else if (HoldTo(value, range) && isChecked) {
            FailOutOfRange(data[name], range);
        }
    }
    /// A reference that may stay empty.
    template <class T>
    void Optional(std::string_view name, T& value) {
        if (!Read(name, value)) Codec<T>::FindByName(name, value, data, reading, false);
    }
    /// A value that the data must give.
    template <class T>
    void Required(std::string_view name, T& value) {
        if (!Read(name, value) && reading.strict) data.Fail("\"" + std::string(name) + "\" is missing");
    }
    /// A number that the data must give, within `range`.
    template <class T, class Bound>
    void Required(std::string_view name, T& value, const Range<Bound>& range) {
        Required(name, value);
        (*this)(name, value, range);
    }

    const Data& Source() const { return data; }
    /// Fails on a key that no field asked for.
    void Finish() const;
    /// Whether it was asked for fields and holds none of them: no object that the game wrote.
    bool HoldsNoField() const { return asked > 0 && found == 0; }

private:
    template <class T>
    bool Read(std::string_view name, T& value) {
        ++asked;
        const auto member = Take(name);
        if (!member) return false;
        ++found;
        CheckKind<T>(*member, reading);
        try {
            Codec<T>::Read(*member, value, reading);
        } catch (const DataError&) {
            if (reading.strict) throw;
        }
        return true;
    }
    std::optional<Data> Take(std::string_view name);

    Data data;
    Reading reading;
    std::vector<std::string> taken;
    int asked = 0;
    int found = 0;
};

/// Writes the fields that it is shown, in that order.
class FieldWriter {
public:
    explicit FieldWriter(JsonWriter& out) : out(out) {}

    template <class T>
    void operator()(std::string_view name, const T& value) {
        out.Key(name);
        Codec<T>::Write(out, value);
    }
    template <class T, class Bound>
    void operator()(std::string_view name, const T& value, const Range<Bound>& /*range*/) {
        (*this)(name, value);
    }
    template <class T>
    void Required(std::string_view name, const T& value) {
        (*this)(name, value);
    }
    template <class T, class Bound>
    void Required(std::string_view name, const T& value, const Range<Bound>& /*range*/) {
        (*this)(name, value);
    }

private:
    JsonWriter& out;
};

/// Anything with `Fields`.
template <class T>
struct Codec {
    static void Read(const Data& data, T& value, Reading reading) {
        FieldReader reader(data, reading);
        value.Fields(reader);
        // The game writes every field of what it keeps, so a stored object with none of them, at any depth, is damage.
        if (!reading.strict && reader.HoldsNoField())
            throw MisshapenRecord(data.Where() + ": holds none of its fields");
        reader.Finish();
    }
    static void Write(JsonWriter& out, const T& value) {
        FieldWriter writer(out);
        out.Open('{');
        const_cast<T&>(value).Fields(writer);
        out.Close('}');
    }
};

/// Declares the codec of a type whose `Read` and `Write` are defined in a .cpp file.
#define DECLARE_CODEC(Type)                                                \
    template <>                                                            \
    struct Codec<Type> {                                                   \
        using Value = Type;                                                \
        static void Read(const Data& data, Value& value, Reading reading); \
        static void Write(JsonWriter& out, const Value& value);            \
    }

DECLARE_CODEC(bool);
DECLARE_CODEC(int);
DECLARE_CODEC(std::int64_t);
DECLARE_CODEC(float);
DECLARE_CODEC(double);
DECLARE_CODEC(std::string);
DECLARE_CODEC(Data);
// A list of numbers, or one number for every axis.
DECLARE_CODEC(Vec2);
DECLARE_CODEC(Vec3);
DECLARE_CODEC(Vec4);
// "teal", "23B5A8", "ink 0.35" (with alpha) or "teal white 0.2" (a mix).
DECLARE_CODEC(Color);

int ReadEnum(const Data& data, const EnumTable& table);

/// Written as a number; read from a number or, for a `NAMED_ENUM` in an asset, a name. A stored record holds the
/// number that the game wrote, so a name there is damage, never an entry to pass over.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(const Data& data, E& value, Reading reading) {
        if (!reading.strict && !data.IsNumber()) throw MisshapenRecord(data.Where() + ": not the number kept there");
        if constexpr (NamedEnum<E>) {
            value = static_cast<E>(ReadEnum(data, TableOf(value)));
        } else {
            value = static_cast<E>(data.AsInt());
        }
    }
    static void Write(JsonWriter& out, E value) { out.Number(static_cast<std::int64_t>(value)); }
};

template <class List>
struct ListWriter {
    static void Write(JsonWriter& out, const List& list) {
        out.Open('[');
        for (const auto& item : list) Codec<typename List::value_type>::Write(out, item);
        out.Close(']');
    }
};

template <class T>
struct Codec<std::vector<T>> : ListWriter<std::vector<T>> {
    static void Read(const Data& data, std::vector<T>& list, Reading reading) {
        const auto items = data.Items();
        list.clear();
        for (const Data& item : items) {
            CheckKind<T>(item, reading);
            try {
                T value{};
                Codec<T>::Read(item, value, reading);
                list.push_back(std::move(value));
            } catch (const DataError&) {
                if (reading.strict) throw;
            }
        }
    }
};

template <class T, std::size_t kSize>
struct Codec<std::array<T, kSize>> : ListWriter<std::array<T, kSize>> {
    static void Read(const Data& data, std::array<T, kSize>& list, Reading reading) {
        const auto items = data.Items();
        if (items.size() != kSize) data.Fail("expected " + std::to_string(kSize) + " entries");
        for (std::size_t i = 0; i < kSize; ++i) {
            CheckKind<T>(items[i], reading);
            Codec<T>::Read(items[i], list[i], reading);
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Data& data, std::optional<T>& optional, Reading reading) {
        if (data.IsNull()) return optional.reset();
        T value{};
        Codec<T>::Read(data, value, reading);
        optional = std::move(value);
    }
    static void Write(JsonWriter& out, const std::optional<T>& optional) {
        optional ? Codec<T>::Write(out, *optional) : out.Null();
    }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    static void Read(const Data& data, std::map<std::string, T, Less>& map, Reading reading) {
        for (const auto& [key, member] : data.Members()) {
            CheckKind<T>(member, reading);
            Codec<T>::Read(member, map[key], reading);
        }
    }
    static void Write(JsonWriter& out, const std::map<std::string, T, Less>& map) {
        FieldWriter writer(out);
        out.Open('{');
        for (const auto& [key, value] : map) writer(key, value);
        out.Close('}');
    }
};

template <class T>
T Data::As() const {
    T result{};
    Codec<T>::Read(*this, result, {});
    return result;
}

template <class T>
std::string ToJson(const T& value) {
    JsonWriter out;
    Codec<T>::Write(out, value);
    return out.Text();
}

/// Reads a stored record over `value`, leniently: a field that is missing keeps its value, and a value that does not
/// fit is passed over. False, with `value` untouched, when the text is no record of `T`: no JSON object, one that
/// holds none of its fields, or one with a field of another kind of value than the game writes there.
template <class T>
bool FromJson(std::string_view text, T& value) {
    try {
        T read = value;
        FieldReader reader(Data::Parse(text, "record"), {.strict = false});
        read.Fields(reader);
        if (reader.HoldsNoField()) return false;
        value = std::move(read);
        return true;
    } catch (const DataError&) {
        return false;
    } catch (const MisshapenRecord&) {
        return false;
    }
}

}  // namespace velliora
