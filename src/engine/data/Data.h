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
    /// Comments are allowed.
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
    /// "ui/shop.json: UI/PanelShop/children/btnClose/Button"
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    struct Document;
    Data Child(const Json& child) const;

    std::shared_ptr<const Document> document;
    const Json* value = nullptr;
};

}  // namespace velliora
