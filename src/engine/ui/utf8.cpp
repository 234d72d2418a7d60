/*
 * Converts between UTF-8 and code points; malformed input decodes to U+FFFD, while the encoder
 * does not check its input.
 */
#include "engine/ui/utf8.h"

#include <bit>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u32string decoded;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading ones give the length: 0 for ASCII, 2 to 4 for a longer sequence, 1 for a
        // stray continuation byte.
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7f >> length);
        int taken = 1;
        // Stops before a byte that continues nothing, so the character after a broken sequence is
        // still read.
        for (; taken < length && at < text.size() && (text[at] & 0xc0) == 0x80; ++taken) {
            code = code << 6 | (text[at++] & 0x3f);
        }
        // The smallest code refuses overlong forms: C0 80 gives 0, which is below 0x80.
        const bool wellFormed =
            length == 0 || (length >= 2 && length <= 4 && taken == length && code >= kSmallestOfLength[length] &&
                            code <= 0x10ffff && (code < 0xd800 || code > 0xdfff));
        decoded += wellFormed ? code : U'\ufffd';
    }
    return decoded;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) {
        const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // The cast keeps the low byte. U+00E9 has one trailing byte: 0xff80 >> 1 ends in C0, and
        // with 3 from the code it makes C3; A9 follows.
        encoded += static_cast<char>(trailing == 0 ? code : (0xff80 >> trailing) | code >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
    }
    return encoded;
}

}  // namespace engine
