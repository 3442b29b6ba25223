#pragma once

#include <string>
#include <string_view>

// A picture or a model is handed around as its name. These give the name back, or nothing if there is no such art.
namespace velliora {

std::string FindSprite(std::string_view name);
std::string FindModel(std::string_view name);

}  // namespace velliora
