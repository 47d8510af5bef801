/*
 * Parses version texts into four numbers and a beta flag, and orders them number by number. Text
 * input to Compare goes through FromString, which handles empty and dotless texts before the
 * constructor sees them. Malformed numbers become 0 instead of raising an error.
 */
#include "kit/OvUtils/Utils/Version.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace Morvane {
namespace {

// Keeps empty pieces, so "1..2" gives "1", "" and "2". At least one piece comes back even for
// empty text, which lets the constructor read halves[0] unchecked.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return pieces;
        start = end + 1;
    }
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n\v\f") - first + 1);
}

// A whole 32-bit number (white space around it allowed); 0 when it does not parse.
int ParseOrZero(const std::string& text) {
    const std::string t = Trimmed(text);
    if (t.empty()) return 0;
    // strtoll sets errno on overflow but does not clear it, so an older error would otherwise
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(t.c_str(), &end, 10);
    // The end check refuses partly numeric text: "12a" gives 0, not 12. So does 3000000000, which
    // is past the 32-bit range.
    if (errno != 0 || end != t.c_str() + t.size() || value < INT32_MIN || value > INT32_MAX) return 0;
    return static_cast<int>(value);
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

int CompareNumbers(int a, int b) { return a < b ? 1 : (a > b ? -1 : 0); }

}  // namespace

Version::Version(const std::string& ver) {
    const auto halves = Split(ver, '-');
    // The part after the first dash must be exactly "beta" in any letter case; "1.2-beta1" is not
    // a beta.
    isBeta = halves.size() > 1 && Lower(halves[1]) == "beta";
    const auto pieces = Split(halves[0], '.');
    // Fields without a piece keep their defaults, so "2.5" becomes 2.5.0.0.
    int* fields[] = {&major, &minor, &patch, &build};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i < 4) *fields[i] = ParseOrZero(pieces[i]);
        else Engine::Log::Info("Version is not standard: {}", ver);
    }
}

std::string Version::ToString() const {
    return fmt::format("{}.{}.{}.{}{}", major, minor, patch, build, isBeta ? "-beta" : "");
}

std::string Version::ToStringComparable() const {
    std::string text;
    for (int n : {major, minor, patch, build})
        if (n != 0) text += std::to_string(n);
    return text + (isBeta ? "00b" : "000");
}

// The first differing field decides, compared as numbers: for 1.9 against 1.10 the result is 1, as
// 9 is below 10.
int Version::Compare(const Version& v1, const Version& v2) {
    for (const auto& [a, b] : {std::pair{v1.major, v2.major}, std::pair{v1.minor, v2.minor},
                               std::pair{v1.patch, v2.patch}, std::pair{v1.build, v2.build}})
        if (a != b) return CompareNumbers(a, b);
    if (v1.isBeta == v2.isBeta) return 0;
    return v2.isBeta ? 1 : -1;
}

int Version::Compare(const std::string& v1, const std::string& v2) { return Compare(FromString(v1), FromString(v2)); }

Version Version::FromString(const std::string& v) {
    if (Trimmed(v).empty()) {
        Engine::Log::Info("Version string is invalid - It's empty!");
        return Version(0, 0, 1, 0, false);
    }
    if (v.find('.') != std::string::npos) return Version(v);
    Engine::Log::Info("Version string is from a single number: {}", v);
    return Version(1, 0, ParseOrZero(v), 0, false);
}

}  // namespace Morvane
