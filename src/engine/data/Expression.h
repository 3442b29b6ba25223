#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/data/Data.h"

namespace velliora {

/// The named values that an expression can see: its own, then those of the scopes around it.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : outer(outer) {}

    /// The name must outlive the scope. `written` tells where the value was written, for the errors it may cause.
    void Set(std::string_view name, Json value, std::optional<WrittenAt> written = {}) {
        values.push_back({name, std::move(value), std::move(written)});
    }
    const Json* Find(std::string_view name) const;
    /// Where the value was written, if that is known.
    const WrittenAt* FindWritten(std::string_view name) const;

private:
    struct Named {
        std::string_view name;
        Json value;
        std::optional<WrittenAt> written;
    };
    const Named* FindNamed(std::string_view name) const;

    const Scope* outer;
    std::vector<Named> values;
};

/// Works out an expression of the data language (docs/data.md). Throws `DataError` with the bare reason.
Json Evaluate(std::string_view expression, const Scope& scope);

/// False for null, false, 0 and anything empty.
bool IsTruthy(const Json& value);
/// A text as it is, anything else as JSON.
std::string Spell(const Json& value);

}  // namespace velliora
