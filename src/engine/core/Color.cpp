/*
 * Reads six or eight hex digits as a colour and gives nullopt for anything else.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace velliora {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint32_t digits = 0;
    if (std::from_chars(text.begin(), text.end(), digits, 16).ptr != text.end()) return std::nullopt;
    // "80FF0040" splits into 80FF00 and alpha 64 / 255.
    return text.size() == 6 ? Hex(digits) : Hex(digits >> 8, static_cast<float>(digits & 0xFF) / 255);
}

}  // namespace velliora
