/*
 * Puts GMP integers behind conversions from and to text and double, powers and arithmetic. Parse
 * and FromDouble answer bad input with an empty optional, while dividing by zero or raising zero
 * to a negative power logs an error and gives 0. Division truncates toward zero, and the remainder
 * matches it, so a == (a / b) * b + a % b holds for a nonzero b.
 */
#include "engine/bignum/BigInteger.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/log/Log.h"

namespace Engine {

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    bool negative = false;
    // Takes off one sign at most; in "+-5" the second one fails the digit check.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // GMP ignores white space inside a number, so without this check "1 2" would be read as 12.
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    BigInteger result;
    // Only digits are left, which GMP always accepts.
    if (result.value_.set_str(std::string(text), 10) != 0) {
        return std::nullopt;
    }
    // "-0" gives plain 0, as GMP has no negative zero.
    if (negative) {
        result.value_ = -result.value_;
    }
    return result;
}

std::optional<BigInteger> BigInteger::FromDouble(double value) {
    // GMP integers have no infinity or NaN, so these must not reach mpz_set_d.
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    BigInteger result;
    mpz_set_d(result.value_.get_mpz_t(), value);  // truncates toward zero
    return result;
}

std::string BigInteger::ToString() const { return value_.get_str(10); }

double BigInteger::ToDouble() const {
    // mpz_get_d truncates; round to nearest instead. The top 64 bits with a sticky bit for
    // everything below them round exactly as the whole number would.
    if (value_ == 0) {
        return 0.0;
    }
    const mpz_class magnitude = abs(value_);
    const std::size_t bits = mpz_sizeinbase(magnitude.get_mpz_t(), 2);
    std::uint64_t top = 0;
    long shift = 0;
    if (bits <= 64) {
        mpz_export(&top, nullptr, -1, sizeof(top), 0, 0, magnitude.get_mpz_t());
    } else {
        // Cuts the number to its top 64 bits and remembers how many were dropped: 2^100 + 1 has
        // 101 bits, so shift is 37 and top becomes 2^63.
        shift = static_cast<long>(bits - 64);
        mpz_class head;
        mpz_tdiv_q_2exp(head.get_mpz_t(), magnitude.get_mpz_t(), static_cast<mp_bitcnt_t>(shift));
        mpz_export(&top, nullptr, -1, sizeof(top), 0, 0, head.get_mpz_t());
        // The lowest set bit lies below the cut, so something nonzero was dropped. 2^64 + 2^11 + 1
        // must round up to 2^64 + 2^12; without the sticky bit it would look like an exact tie and
        // go to 2^64.
        if (mpz_scan1(magnitude.get_mpz_t(), 0) < static_cast<mp_bitcnt_t>(shift)) {
            top |= 1;
        }
    }
    // ldexp gives an infinity past the double range.
    const double result = std::ldexp(static_cast<double>(top), static_cast<int>(std::min<long>(shift, 1 << 20)));
    return value_ < 0 ? -result : result;
}

BigInteger BigInteger::Pow(int exponent) const {
    BigInteger result;
    // An exponent of 0 gives 1, for a zero base too.
    if (exponent >= 0) {
        mpz_pow_ui(result.value_.get_mpz_t(), value_.get_mpz_t(), static_cast<unsigned long>(exponent));
        return result;
    }
    if (value_ == 0) {
        Log::Error("BigInteger: 0 raised to a negative power");
        return result;
    }
    // A negative power is a reciprocal, truncated as in division: 2^-1 gives 0, the value result
    // already has. Bases 1 and -1 alone have whole reciprocals, and (-1)^-3 gives -1.
    if (value_ == 1 || value_ == -1) {
        // (-1)^-n = (-1)^n
        result.value_ = (value_ == -1 && exponent % 2 != 0) ? -1 : 1;
    }
    return result;
}

BigInteger BigInteger::operator-() const {
    BigInteger result;
    result.value_ = -value_;
    return result;
}

BigInteger& BigInteger::operator+=(const BigInteger& other) {
    value_ += other.value_;
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
    value_ -= other.value_;
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
    value_ *= other.value_;
    return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& other) {
    if (other.value_ == 0) {
        Log::Error("BigInteger: division by zero");
        value_ = 0;
        return *this;
    }
    // Truncates toward zero, so -7 / 2 gives -3. GMP allows the result to overwrite an operand,
    // which also makes x /= x work.
    mpz_tdiv_q(value_.get_mpz_t(), value_.get_mpz_t(), other.value_.get_mpz_t());
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& other) {
    if (other.value_ == 0) {
        Log::Error("BigInteger: division by zero");
        value_ = 0;
        return *this;
    }
    // The remainder takes the sign of the dividend: -7 % 2 gives -1, and 7 % -2 gives 1.
    mpz_tdiv_r(value_.get_mpz_t(), value_.get_mpz_t(), other.value_.get_mpz_t());
    return *this;
}

}  // namespace Engine
