/*
 * Gives the engine's preference store typed access by prefixing each key and turning values it has
 * no kind for into an int or text. Bools become ints, while doubles, big numbers and date-times
 * become strings that the getters parse again, handing back the caller's default when parsing
 * fails. The cached variant puts one process-wide map in front of the bool path, filled by the
 * first read or write of a key made through it.
 */
#include "kit/OvUtils/Prefs/PlayerPrefsManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"

namespace OvKit {

using Engine::PlayerPrefs;

void PlayerPrefsManager::SetInt(const std::string& k, int value) { PlayerPrefs::SetInt(_Key(k), value); }
int PlayerPrefsManager::GetInt(const std::string& k, int defaultValue) { return PlayerPrefs::GetInt(_Key(k), defaultValue); }
void PlayerPrefsManager::SetFloat(const std::string& k, float value) { PlayerPrefs::SetFloat(_Key(k), value); }
float PlayerPrefsManager::GetFloat(const std::string& k, float defaultValue) {
    return PlayerPrefs::GetFloat(_Key(k), defaultValue);
}
void PlayerPrefsManager::SetString(const std::string& k, const std::string& value) { PlayerPrefs::SetString(_Key(k), value); }
std::string PlayerPrefsManager::GetString(const std::string& k, const std::string& defaultValue) {
    return PlayerPrefs::GetString(_Key(k), defaultValue);
}

void PlayerPrefsManager::SetBool(const std::string& k, bool value) { PlayerPrefs::SetInt(_Key(k), value ? 1 : 0); }
bool PlayerPrefsManager::GetBool(const std::string& k, bool defaultValue) {
    return PlayerPrefs::GetInt(_Key(k), defaultValue ? 1 : 0) == 1;
}

std::string PlayerPrefsManager::DoubleText(double value) {
    // Spelled out by hand because fmt would write "nan" and "inf" for these values.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::string text = fmt::format("{}", value);
    // fmt writes a lower-case exponent, so 1e20 comes out as "1e+20" and is stored as "1E+20".
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

void PlayerPrefsManager::SetDouble(const std::string& k, double value) { PlayerPrefs::SetString(_Key(k), DoubleText(value)); }

double PlayerPrefsManager::GetDouble(const std::string& k, double defaultValue) {
    const std::string text = PlayerPrefs::GetString(_Key(k), DoubleText(defaultValue));
    double value = 0.0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed: "1.5" gives 1.5, while "1.5x", an empty text or a number
    // out of double's range gives the default.
    if (r.ec != std::errc{} || r.ptr != text.data() + text.size()) return defaultValue;
    return value;
}

void PlayerPrefsManager::SetBigInteger(const std::string& k, double value) {
    PlayerPrefs::SetString(_Key(k), DoubleText(value));
}

Engine::BigInteger PlayerPrefsManager::GetBigInteger(const std::string& k) { return GetBigInteger(k, Engine::BigInteger(0)); }

Engine::BigInteger PlayerPrefsManager::GetBigInteger(const std::string& k, const Engine::BigInteger& defaultValue) {
    std::string text = PlayerPrefs::GetString(_Key(k), defaultValue.ToString());
    // Keeps what stands before the first decimal mark, whether comma or point: "12.75" becomes
    // "12,75" and then "12".
    if (text.find_first_of(",.") != std::string::npos) {
        std::replace(text.begin(), text.end(), '.', ',');
        text = text.substr(0, text.find(','));
    }
    auto parsed = Engine::BigInteger::Parse(text);
    return parsed ? *parsed : defaultValue;
}

void PlayerPrefsManager::SetDateTime(const std::string& k, Engine::DateTime dt) {
    PlayerPrefs::SetString(_Key(k + "_dt"), std::to_string(dt.ticks));
}

// The clock is read on each call and nothing is stored, so two calls for an absent key can return
// different times.
Engine::DateTime PlayerPrefsManager::GetDateTime(const std::string& k) { return GetDateTime(k, Engine::Time::UtcNow()); }

Engine::DateTime PlayerPrefsManager::GetDateTime(const std::string& k, Engine::DateTime dtDefault) {
    const std::string key = _Key(k + "_dt");
    // Checked first so that a date never stored gives the default quietly; the warning below is
    // kept for text that is present but unusable.
    if (!PlayerPrefs::HasKey(key)) return dtDefault;
    const std::string text = PlayerPrefs::GetString(key, "");
    std::int64_t ticks = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // Trailing characters, a count too big for 64 bits, a negative one and one above MaxTicks are
    // all refused, so FromTicks only receives 0 to MaxTicks.
    if (r.ec != std::errc{} || r.ptr != text.data() + text.size() || ticks < 0 || ticks > Engine::DateTime::MaxTicks) {
        // A damaged stored date reads as the default rather than failing the caller.
        Engine::Log::Warning("Preferences: the date-time under a kit key is not a tick count; using the default");
        return dtDefault;
    }
    return Engine::DateTime::FromTicks(ticks);
}

bool PlayerPrefsManager::HasKey(const std::string& k) { return PlayerPrefs::HasKey(_Key(k)); }
void PlayerPrefsManager::DeleteKey(const std::string& k) { PlayerPrefs::DeleteKey(_Key(k)); }
void PlayerPrefsManager::Save() { PlayerPrefs::Save(); }

std::map<std::string, bool>& PlayerPrefsManagerCached::_cacheBools() {
    static std::map<std::string, bool> cache;
    return cache;
}

void PlayerPrefsManagerCached::SetBool(const std::string& k, bool value) {
    PlayerPrefs::SetInt(_Key(k), value ? 1 : 0);
    // The map is keyed by the plain k, the store by the prefixed key.
    _cacheBools()[k] = value;
}

bool PlayerPrefsManagerCached::GetBool(const std::string& k, bool defaultValue) {
    auto& cache = _cacheBools();
    if (auto it = cache.find(k); it != cache.end()) return it->second;
    const bool value = PlayerPrefsManager::GetBool(k, defaultValue);
    // A default is cached like a stored value: if the key is absent and the first read passes
    // true, a later read passing false still returns true.
    cache[k] = value;
    return value;
}

}  // namespace OvKit
