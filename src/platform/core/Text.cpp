/*
 * Cuts, cleans, decodes and escapes text one byte at a time, with no locale involved. The pieces
 * and the trimmed text are views into the caller's characters and last only as long as those do;
 * the other results are strings of their own. No state is kept between calls.
 */
#include "platform/core/Text.h"

#include <fmt/core.h>

#include <bit>

namespace hayloft {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b": empty pieces stay, and what follows the last separator is
    // added after the loop.
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string letters;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int length = std::countl_one(lead);
        // For 0xC3 0xA9 the lead has two leading ones and keeps 0xC3 & 0x1F = 3; the next byte
        // makes it 3 << 6 | 0x29 = 0xE9.
        char32_t letter = lead & (0x7F >> length);
        int missing = std::max(length - 1, 0);
        // A byte that does not continue the letter is left unread, so it becomes the next lead.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
            letter = letter << 6 | (text[i++] & 0x3F);
        }
        letters += length == 1 || length > 4 || missing > 0 ? kBrokenLetter : letter;
    }
    return letters;
}

std::string EscapeUrl(std::string_view text, std::string_view alsoPlain) {
    std::string escaped;
    for (const char c : text) {
        const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             std::string_view("-._~").find(c) != std::string_view::npos ||
                             alsoPlain.find(c) != std::string_view::npos;
        // Without the cast, a byte above 0x7F would be negative where char is signed.
        escaped += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}  // namespace hayloft
