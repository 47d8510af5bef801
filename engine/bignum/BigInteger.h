#pragma once

#include <compare>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <gmpxx.h>

namespace Engine {

// An integer of any size, on GMP. Division truncates toward zero and the remainder takes the
// sign of the dividend, as for built-in integers. Dividing by zero logs an error and gives 0.
class BigInteger {
public:
    BigInteger() = default;

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    BigInteger(T value)  // NOLINT: implicit, so that `n * 1000` and `n < 10` read naturally
    {
        static_assert(sizeof(T) <= sizeof(long), "wider than GMP's native integers");
        if constexpr (std::is_signed_v<T>) {
            value_ = static_cast<long>(value);
        } else {
            value_ = static_cast<unsigned long>(value);
        }
    }

    // An optional "+" or "-" and one or more decimal digits, nothing else (no spaces, no
    // separators, no exponent); otherwise empty.
    static std::optional<BigInteger> Parse(std::string_view text);
    // The integer part (truncated toward zero); empty for NaN and the infinities.
    static std::optional<BigInteger> FromDouble(double value);

    // Decimal, with "-" when negative.
    std::string ToString() const;
    // The nearest double (halves to even); an infinity beyond the double range.
    double ToDouble() const;
    // A negative exponent gives the truncated quotient 1 / this^-exponent (0 unless this is 1 or
    // -1); 0 to a negative power logs an error and gives 0.
    BigInteger Pow(int exponent) const;

    BigInteger operator-() const;
    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    BigInteger& operator*=(const BigInteger& other);
    BigInteger& operator/=(const BigInteger& other);
    BigInteger& operator%=(const BigInteger& other);

    friend BigInteger operator+(BigInteger a, const BigInteger& b) {
        a += b;
        return a;
    }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) {
        a -= b;
        return a;
    }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) {
        a *= b;
        return a;
    }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) {
        a /= b;
        return a;
    }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) {
        a %= b;
        return a;
    }

    friend bool operator==(const BigInteger& a, const BigInteger& b) { return cmp(a.value_, b.value_) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        return cmp(a.value_, b.value_) <=> 0;
    }

private:
    mpz_class value_;
};

}  // namespace Engine
