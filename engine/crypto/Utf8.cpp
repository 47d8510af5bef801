/*
 * Copies text to bytes, and checks or repairs bytes that should be UTF-8. FromBytes and IsValid
 * walk the input one sequence at a time through SequenceAt; the first replaces what is ill-formed
 * and goes on, the second stops there.
 */
#include "engine/crypto/Utf8.h"

namespace Engine {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed sequence at bytes[i], or 0 when it is ill-formed; `consumed` is then
// the length of its maximal ill-formed prefix (at least 1), which one U+FFFD replaces.
std::size_t SequenceAt(std::span<const std::uint8_t> bytes, std::size_t i, std::size_t& consumed) {
    const std::uint8_t lead = bytes[i];
    consumed = 1;
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    // 0xC0 and 0xC1 could only begin overlong forms, so they fall through to the final else, as do
    // stray continuation bytes and leads above 0xF4.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;  // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;  // no overlong forms
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (i + k >= bytes.size()) {
            return 0;
        }
        const std::uint8_t b = bytes[i + k];
        // Only the second byte has a range that depends on the lead.
        const std::uint8_t min = k == 1 ? low : 0x80;
        const std::uint8_t max = k == 1 ? high : 0xBF;
        if (b < min || b > max) {
            return 0;
        }
        // Counts the bytes accepted so far. E2 82 41 fails at 41 with consumed 2, giving one
        // U+FFFD and then "A"; ED A0 80 fails at A0 with consumed 1, so its three bytes are
        // replaced one by one.
        consumed = k + 1;
    }
    return length;
}

}  // namespace

Bytes Utf8::ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::string Utf8::FromBytes(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Only a starting size: one bad byte grows to three.
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t consumed = 0;
        const std::size_t length = SequenceAt(bytes, i, consumed);
        if (length == 0) {
            out += kReplacement;
            i += consumed;
        } else {
            out.append(reinterpret_cast<const char*>(bytes.data() + i), length);
            i += length;
        }
    }
    return out;
}

bool Utf8::IsValid(std::string_view text) {
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t consumed = 0;
        const std::size_t length = SequenceAt(bytes, i, consumed);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace Engine
