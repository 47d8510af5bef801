#pragma once

#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

using Bytes = std::vector<std::uint8_t>;

// The outcome of a crypto operation: a value, or the reason it failed (OpenSSL's own message
// where OpenSSL failed). Reading Value() of a failed result is a programmer error.
template <class T>
class CryptoResult {
public:
    static CryptoResult Success(T value) { return CryptoResult(std::move(value), {}); }
    static CryptoResult Failure(std::string error) { return CryptoResult(std::nullopt, std::move(error)); }

    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }

    const T& Value() const& {
        assert(Ok());
        return *value_;
    }
    T& Value() & {
        assert(Ok());
        return *value_;
    }
    T&& Value() && {
        assert(Ok());
        return std::move(*value_);
    }
    T ValueOr(T fallback) const& { return Ok() ? *value_ : std::move(fallback); }

    // Empty when Ok().
    const std::string& Error() const { return error_; }

private:
    CryptoResult(std::optional<T> value, std::string error) : value_(std::move(value)), error_(std::move(error)) {}

    std::optional<T> value_;
    std::string error_;
};

}  // namespace Engine
