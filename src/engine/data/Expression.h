#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/data/Data.h"

namespace velliora {

/// The named values that an expression can see: its own, then those of the scopes around it.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : outer(outer) {}

    /// The name must outlive the scope.
    void Set(std::string_view name, Json value) { values.emplace_back(name, std::move(value)); }
    const Json* Find(std::string_view name) const;

private:
    const Scope* outer;
    std::vector<std::pair<std::string_view, Json>> values;
};

/// Works out an expression of the data language (docs/data.md). Throws `DataError` with the bare reason.
Json Evaluate(std::string_view expression, const Scope& scope);

/// False for null, false, 0 and anything empty.
bool IsTruthy(const Json& value);
/// A text as it is, anything else as JSON.
std::string Spell(const Json& value);

}  // namespace velliora
