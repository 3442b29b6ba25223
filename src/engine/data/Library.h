#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/Data.h"

namespace velliora {

/// Named definitions (models, layouts, worlds) that are built from each other. docs/data.md describes the language.
class Library {
public:
    /// Takes in every definition of one file: an object that maps names to definitions.
    void Add(const Data& file);

    bool Has(std::string_view name) const;
    bool HasParameter(std::string_view name, std::string_view parameter) const;
    std::vector<std::string> Names() const;
    /// The definition as it was written.
    const Data& Definition(std::string_view name) const;

    /// The definition with every piece, parameter, condition and repeat worked out. `arguments` is an object, treated
    /// as the keys beside a "use" are. Safe to call from any thread.
    Data Expand(std::string_view name, const Data& arguments = {}) const;
    /// The same for a value that is not itself in the library.
    Data ExpandValue(const Data& value) const;

private:
    std::map<std::string, Data, std::less<>> definitions;
};

}  // namespace velliora
