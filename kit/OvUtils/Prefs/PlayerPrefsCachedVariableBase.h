#pragma once

#include <cmath>
#include <compare>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace Kindral::Utils::Prefs {

// One typed value kept in the preference store under a key used exactly as given (no prefix):
// read once when the object is made, served from memory afterwards, and written, with the store
// flushed to disk at once, only when it really changes. Two objects with the same key each keep
// their own copy. Main thread only (needs the running engine's store).
template <class T>
class PlayerPrefsCachedVariableBase {
public:
    virtual ~PlayerPrefsCachedVariableBase() = default;

    const T& Value() const { return cachedValue; }

    // Changed when nothing is cached (only a text can be missing) or when the three-way
    // comparison does not answer equal: for floats 0 equals -0 and a not-a-number equals a
    // not-a-number; texts compare by their characters. An unchanged value touches nothing.
    void Set(T value) {
        if (!IsMissing(cachedValue) && IsEqual(cachedValue, value)) return;
        cachedValue = value;
        SaveToCache(key, value);
    }

protected:
    explicit PlayerPrefsCachedVariableBase(std::string key_) : key(std::move(key_)) {}

    virtual T LoadFromCache(const std::string& key, const T& defaultValue) = 0;
    // Writes the entry, then flushes the store.
    virtual void SaveToCache(const std::string& key, const T& value) = 0;

    const std::string key;
    T cachedValue{};

private:
    template <class U>
    static bool IsMissing(const std::optional<U>& v) {
        return !v.has_value();
    }
    template <class U>
    static bool IsMissing(const U&) {
        return false;
    }

    static bool IsEqual(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
            return a == b;
        } else {
            return (a <=> b) == 0;
        }
    }
};

}  // namespace Kindral::Utils::Prefs
