#pragma once

#include <string>
#include <vector>

#include "engine/bignum/BigInteger.h"
#include "kit/OvUtils/Singleton/SingletonMono.h"

namespace OvKit {

// Short texts for integers of any size: a leading group, up to three more digits and a suffix
// k, M, B, T, then letter pairs ("aa" .. "zz", "Aa" .. "Zz", "aaa" ...).
class BigIntegerHandler final : public SingletonSimple<BigIntegerHandler> {
    friend class SingletonSimple<BigIntegerHandler>;

public:
    static constexpr int VAR_1000 = 1000;
    static constexpr const char* FORMAT = "000";
    static constexpr char CHAR_ZERO = '0';
    static constexpr const char* delim = ".";
    static constexpr const char* space = " ";
    static constexpr const char* alphabet = "abcdefghijklmnopqrstuvwxyz";

    // 1234567 as "1.234 M": the tail keeps its zeros.
    std::string BigIntToStringShortenText(const Engine::BigInteger& bi) const;
    // 1200000 as "1.2 M", 1000000 as "1 M".
    std::string BigIntToStringShorten(const Engine::BigInteger& bi) const;
    // The suffix for a count of thousands groups.
    std::string GetPostfix(int cnt) const;
    std::string Compose(const std::string& left, const std::string& right, int cnt) const;
    // Divides bi down below 1000; rm gets the three digits that followed. Returns the group count.
    static int ReduceBigInt(Engine::BigInteger& bi, Engine::BigInteger& rm);
    void PreparePostfixes();

private:
    BigIntegerHandler() = default;
    void Awake() override { PreparePostfixes(); }

    std::vector<std::string> _postfixes;
};

class BigIntegerFormatterHelper {
public:
    static std::string ToStringShortenText(const Engine::BigInteger& bi) {
        return BigIntegerHandler::Instance().BigIntToStringShortenText(bi);
    }
    static std::string ToStringShorten(const Engine::BigInteger& bi) {
        return BigIntegerHandler::Instance().BigIntToStringShorten(bi);
    }
};

}  // namespace OvKit
