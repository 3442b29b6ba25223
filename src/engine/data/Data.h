#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velliora {

using Json = nlohmann::ordered_json;

struct WrittenAt;

/// Data that is not what its reader expects. The message names the file, the path inside it and the reason.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A read-only view of a JSON value that remembers where it came from. Cheap to copy. A wrong type throws `DataError`.
class Data {
public:
    /// Null.
    Data() = default;
    Data(Json json, std::string origin);
    /// A value worked out from others, such as an expanded template, with where each of its parts was written.
    Data(Json json, std::string origin, WrittenAt written);
    /// Comments are allowed. The text is kept, so that a mistake can name its line.
    static Data Parse(std::string_view text, std::string origin);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsList() const;
    bool IsObject() const;

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;

    bool Has(std::string_view key) const;
    std::optional<Data> Find(std::string_view key) const;
    Data operator[](std::string_view key) const;
    Data operator[](int index) const;
    int Size() const;
    std::vector<Data> Items() const;
    std::vector<std::pair<std::string, Data>> Members() const;

    /// The value as any type that engine/data/Fields.h can read.
    template <class T>
    T As() const;
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto member = Find(key);
        return member ? member->template As<T>() : fallback;
    }

    std::string ToJson(int indent = -1) const;
    const Json& Raw() const;
    /// The value `node` of the same document, which must lie inside it.
    Data At(const Json& node) const;
    /// "ui/shop.json:12: UI/PanelShop/btnClose/Button": the file, the line and the path in it. For a value worked out
    /// from others, where its part was written, followed by ", used by " and where it stands in the whole.
    std::string Where() const;
    /// The file and the path in it as the document has them, with no line: "ui/shop.json: UI/PanelShop".
    std::string Path() const;
    [[noreturn]] void Fail(std::string_view reason) const;
    /// The same for a member whose key is the mistake, told where the key was written even if its value came from
    /// elsewhere, such as a piece's parameter.
    [[noreturn]] void FailKey(std::string_view reason) const;

private:
    struct Document;
    Data Child(const Json& child) const;
    std::string WhereWritten(bool ofKey) const;

    std::shared_ptr<const Document> document;
    const Json* value = nullptr;
};

/// Where a value was written, shaped like the value: `parts` are an object's members or a list's entries, in order.
struct WrittenAt {
    Data at;
    std::vector<WrittenAt> parts;
    /// For a member whose value was written elsewhere: where its key was.
    Data key;
};

}  // namespace velliora
