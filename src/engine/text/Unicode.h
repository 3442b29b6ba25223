#pragma once

#include <string>
#include <string_view>

namespace velliora {

/// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Upper case in any alphabet. What stands between `<` and `>` is markup, and is kept as it is.
std::string ToUpper(std::string_view text);
/// Lower case in any alphabet, for a text without markup.
std::string ToLower(std::string_view text);

}  // namespace velliora
