#pragma once

#include <map>
#include <string>

#include "engine/bignum/BigInteger.h"
#include "engine/time/DateTime.h"

namespace OvKit {

// Lets tests put the kit's process-wide state back between them.
struct KitStateAccess;

// The kit's typed front end to the preference store. Every key k is stored as "__" + k (a
// date-time as "__" + k + "_dt"); setters never flush, only Save writes the store to disk.
class PlayerPrefsManager {
public:
    static void SetInt(const std::string& k, int value);
    static int GetInt(const std::string& k, int defaultValue);
    static void SetFloat(const std::string& k, float value);
    static float GetFloat(const std::string& k, float defaultValue);
    static void SetString(const std::string& k, const std::string& value);
    static std::string GetString(const std::string& k, const std::string& defaultValue);
    // Stored as the int 1 or 0; read as true only when the stored int is 1.
    static void SetBool(const std::string& k, bool value);
    static bool GetBool(const std::string& k, bool defaultValue);
    // Stored as decimal text; text that does not parse reads as the default.
    static void SetDouble(const std::string& k, double value);
    static double GetDouble(const std::string& k, double defaultValue);
    // Written from a double's text; read back as the integer part of that text.
    static void SetBigInteger(const std::string& k, double value);
    static Engine::BigInteger GetBigInteger(const std::string& k);
    static Engine::BigInteger GetBigInteger(const std::string& k, const Engine::BigInteger& defaultValue);
    // Tick count as decimal text under k + "_dt", without a time zone.
    static void SetDateTime(const std::string& k, Engine::DateTime dt);
    // Default: the current UTC time.
    static Engine::DateTime GetDateTime(const std::string& k);
    static Engine::DateTime GetDateTime(const std::string& k, Engine::DateTime dtDefault);
    static bool HasKey(const std::string& k);
    static void DeleteKey(const std::string& k);
    // Does nothing: the kit never wipes the store.
    static void DeleteAll() {}
    static void Save();

    static std::string _Key(const std::string& k) { return prefix() + "_" + k; }
    static std::string prefix() { return "_"; }

    // The texts the double and big-number kinds store (shortest round-trip form, "." as the
    // decimal separator, "E" for exponents).
    static std::string DoubleText(double value);
};

// PlayerPrefsManager with a per-process cache of bool values (never cleared).
class PlayerPrefsManagerCached {
    friend struct OvKit::KitStateAccess;

public:
    static void SetInt(const std::string& k, int value) { PlayerPrefsManager::SetInt(k, value); }
    static int GetInt(const std::string& k, int defaultValue) { return PlayerPrefsManager::GetInt(k, defaultValue); }
    static void SetBool(const std::string& k, bool value);
    // The cached value when k was read or written before (even if the key is gone since).
    static bool GetBool(const std::string& k, bool defaultValue);
    static bool HasKey(const std::string& k) { return PlayerPrefsManager::HasKey(k); }
    static void DeleteKey(const std::string& k) { PlayerPrefsManager::DeleteKey(k); }
    static void DeleteAll() {}
    static void Save() { PlayerPrefsManager::Save(); }
    static std::string _Key(const std::string& k) { return PlayerPrefsManager::_Key(k); }
    static std::string prefix() { return PlayerPrefsManager::prefix(); }

private:
    static std::map<std::string, bool>& _cacheBools();
};

}  // namespace OvKit
