#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shop/ItemPackage.h"

namespace velliora {

/// A code's record in the cloud database.
struct GiftCode {
    static constexpr std::string_view glyphs = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    std::string code = GenerateRandomString();
    std::vector<ItemPackage> rewards = {};

    static std::string GenerateRandomString();
    /// Only letters and digits, so it can name nothing in the database but one record.
    static bool IsWellFormed(std::string_view code);
    /// The record stored under `key`. Throws `DataError` unless the whole of it is sound.
    static GiftCode Parse(const std::string& key, std::string_view json);

    void Fields(auto& field) {
        field("code", code);
        field("rewards", rewards);
    }
};

}  // namespace velliora
