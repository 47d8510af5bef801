/*
 * Shortens big integers to a leading group, up to three following digits and a thousands suffix.
 * One path cuts the decimal text directly, the other divides the number down and trims the tail's
 * zeros; both join their parts in Compose, which asks GetPostfix for the suffix. The suffixes of
 * the first 1000 group counts are cached when the singleton awakes, and larger counts are computed
 * on demand.
 */
#include "kit/OvUtils/Extensions/BigIntegerHandler.h"

#include <cctype>

#include <fmt/format.h>

namespace OvKit {

void BigIntegerHandler::PreparePostfixes() {
    // GetPostfix reads this same table, so it must be emptied first; while it fills, each count
    // equals the current size and is therefore computed.
    _postfixes.clear();
    for (int cnt = 0; cnt < 1000; ++cnt) _postfixes.push_back(GetPostfix(cnt));
}

std::string BigIntegerHandler::GetPostfix(int cnt) const {
    // No group count is negative: such a count has no suffix.
    if (cnt < 0) return "";
    if (cnt < static_cast<int>(_postfixes.size())) return _postfixes[static_cast<std::size_t>(cnt)];
    switch (cnt) {
        case 0: return "";
        case 1: return "k";
        case 2: return "M";
        case 3: return "B";
        case 4: return "T";
        default: break;
    }
    // Letter suffixes start at group 5. Count 5 gives n = 0 and "aa"; 31 gives n = 26, q = 1, r =
    // 0 and "Aa"; 707 gives n = 702, q = 27, q1 = 26, q2 = 1 and "aaa".
    const int n = cnt - 5;
    const int q = n / 26;
    const int r = n % 26;
    const char letter = alphabet[r];
    if (q == 0) return std::string(2, letter);
    const int q1 = q - 1;
    const int q2 = q1 / 26;
    if (q2 == 0) return std::string(1, static_cast<char>(std::toupper(alphabet[q1]))) + letter;
    // Three letters run out past "zzz": such numbers (some 55,000 digits) get an exponent instead.
    if (q2 - 1 >= 26) return fmt::format("e{}", static_cast<long long>(cnt) * 3);
    return std::string{alphabet[q2 - 1], alphabet[q1 % 26], letter};
}

std::string BigIntegerHandler::Compose(const std::string& left, const std::string& right, int cnt) const {
    std::string text = left;
    if (!left.empty() && !right.empty()) text += delim;
    return text + right + space + GetPostfix(cnt);
}

std::string BigIntegerHandler::BigIntToStringShortenText(const Engine::BigInteger& bi) const {
    const std::string digits = bi.ToString();
    if (digits.size() < 4) return digits;
    const std::size_t length = digits.size();
    const std::size_t head = (length - 1) % 3 + 1;
    return Compose(digits.substr(0, head), digits.substr(head, 3), static_cast<int>((length - 1) / 3));
}

std::string BigIntegerHandler::BigIntToStringShorten(const Engine::BigInteger& bi) const {
    if (bi < VAR_1000) return bi.ToString();
    Engine::BigInteger reduced = bi;
    Engine::BigInteger rm;
    const int count = ReduceBigInt(reduced, rm);
    std::string tail = rm.ToString();
    // Leading zeros must return before trailing ones go: 1050000 leaves rm = 50, padded to "050"
    // and trimmed to "05", giving "1.05 M".
    tail = std::string(tail.size() < 3 ? 3 - tail.size() : 0, CHAR_ZERO) + tail;
    while (!tail.empty() && tail.back() == CHAR_ZERO) tail.pop_back();
    return Compose(reduced.ToString(), tail, count);
}

int BigIntegerHandler::ReduceBigInt(Engine::BigInteger& bi, Engine::BigInteger& rm) {
    rm = bi;
    int count = 0;
    const Engine::BigInteger thousand(VAR_1000);
    // Starting at 1000^6 sheds 18 digits per division, with smaller powers finishing the rest.
    // Each division overwrites rm, so the last one leaves the group just below the final bi.
    for (int b = 6; b >= 1; --b) {
        const Engine::BigInteger divisor = thousand.Pow(b);
        while (bi >= divisor) {
            rm = (bi / (divisor / thousand)) % thousand;
            bi = bi / divisor;
            count += b;
        }
    }
    return count;
}

}  // namespace OvKit
