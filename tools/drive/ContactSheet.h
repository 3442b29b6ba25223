#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velliora {

/// Pictures, lit as in the game, every level of each model, and every clip of each animated figure and of the moving
/// scenery, whose name begins with `prefix`. Needs a GL context. Returns the files written.
std::vector<std::string> WriteContactSheets(const std::filesystem::path& folder, std::string_view prefix);

}  // namespace velliora
