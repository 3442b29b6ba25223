/*
 * Converts between UTF-8 and code points through utf8proc, and changes case by decoding the text,
 * mapping one code point at a time and encoding the result.
 */
#include "engine/text/Unicode.h"

#include <utf8proc.h>

namespace velliora {

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string decoded;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
        decoded += length > 0 ? static_cast<char32_t>(character) : kReplacement;
        // A failed decode drops a single byte, so the loop moves on and a valid character right
        // after a bad byte is still read.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t character : text) {
        utf8proc_uint8_t bytes[4];
        encoded.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
    }
    return encoded;
}

std::string ToLower(std::string_view text) {
    std::u32string lower = DecodeUtf8(text);
    for (char32_t& letter : lower) letter = utf8proc_tolower(static_cast<utf8proc_int32_t>(letter));
    return EncodeUtf8(lower);
}

std::string ToUpper(std::string_view text) {
    const std::u32string decoded = DecodeUtf8(text);
    std::u32string upper;
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        // An opening bracket with no closing one after it is ordinary text and gets upper case
        // like the rest.
        const std::size_t tagEnd = decoded[i] == U'<' ? decoded.find(U'>', i) : decoded.npos;
        if (tagEnd != decoded.npos) {
            upper.append(decoded, i, tagEnd - i + 1);
            i = tagEnd;
        } else if (decoded[i] == U'ß') {
            // utf8proc_toupper gives one code point for one, so a letter that grows to two needs
            // its own case.
            upper += U"SS";
        } else {
            upper += static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(decoded[i])));
        }
    }
    return EncodeUtf8(upper);
}

}  // namespace velliora
