/*
 * Converts between the text of remote configuration and the typed entries of the preference store.
 * A read first asks which kind the entry has, takes a matching one directly and converts any
 * other. WriteFetchedText picks the kind from the key table, or from the text for a key the table
 * lacks, and ends in one of the Write overloads. Callers should check Exists before a read, as a
 * missing entry gives that read's own default.
 */
#include "sdk/RemoteConfig/CachedRemoteEntry.h"

#include <cmath>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "platform/AppServices/ConfigValue.h"
#include "sdk/RemoteConfig/RemoteKeyTable.h"
#include "sdk/RemoteConfig/RemoteValueText.h"

namespace MorvaneSDK::RemoteConfig {
namespace {

using Kind = Engine::PreferenceStore::Kind;

Engine::PreferenceStore& Store() { return Engine::Runtime::Current().Prefs(); }

// The entry as text, whatever its kind.
std::string EntryText(const std::string& prefsKey, Kind kind) {
    switch (kind) {
        case Kind::Int: return std::to_string(Store().GetInt(prefsKey));
        case Kind::Float: return RemoteValueText::FloatText(Store().GetFloat(prefsKey));
        case Kind::String: return Store().GetString(prefsKey);
    }
    return {};
}

// Turns the exception for a text that is no boolean into an empty result, which ReadBool takes as
// false and WriteFetchedText as a reason to write nothing.
std::optional<bool> BooleanReading(const std::string& text) {
    try {
        return Platform::AppServices::ConfigValue(text, Platform::AppServices::ValueSource::RemoteValue).BooleanValue();
    } catch (const Platform::AppServices::ConfigValueFormatError&) {
        return std::nullopt;
    }
}

}  // namespace

bool CachedRemoteEntry::Exists(const std::string& prefsKey) { return Store().HasKey(prefsKey); }

bool CachedRemoteEntry::ReadBool(const std::string& prefsKey) {
    const auto kind = Store().KindOf(prefsKey);
    // A missing entry also lands here and reads as true through the default 1. A stored 2 reads as
    // false.
    if (!kind || *kind == Kind::Int) return Store().GetInt(prefsKey, 1) == 1;
    if (*kind == Kind::Float) return Store().GetFloat(prefsKey) == 1.0f;
    return BooleanReading(Store().GetString(prefsKey)).value_or(false);
}

int CachedRemoteEntry::ReadInt(const std::string& prefsKey) {
    const auto kind = Store().KindOf(prefsKey);
    if (!kind || *kind == Kind::Int) return Store().GetInt(prefsKey, 1);
    return RemoteValueText::ParseInt(EntryText(prefsKey, *kind)).value_or(0);
}

float CachedRemoteEntry::ReadFloat(const std::string& prefsKey) {
    const auto kind = Store().KindOf(prefsKey);
    if (!kind || *kind == Kind::Float) return Store().GetFloat(prefsKey, 0.0f);
    // Large values may be rounded: a float holds 24 significant bits, so 16777217 becomes
    // 16777216.
    if (*kind == Kind::Int) return static_cast<float>(Store().GetInt(prefsKey));
    return RemoteValueText::ParseFloat(Store().GetString(prefsKey)).value_or(0.0f);
}

std::string CachedRemoteEntry::ReadString(const std::string& prefsKey) {
    const auto kind = Store().KindOf(prefsKey);
    if (!kind || *kind == Kind::String) return Store().GetString(prefsKey, "");
    return EntryText(prefsKey, *kind);
}

// Pass text as a std::string: a bare literal would pick this overload, since pointer to bool is a
// built-in conversion, and store 1.
void CachedRemoteEntry::Write(const std::string& prefsKey, bool value) { Store().SetInt(prefsKey, value ? 1 : 0); }
void CachedRemoteEntry::Write(const std::string& prefsKey, int value) { Store().SetInt(prefsKey, value); }
void CachedRemoteEntry::Write(const std::string& prefsKey, float value) { Store().SetFloat(prefsKey, value); }
void CachedRemoteEntry::Write(const std::string& prefsKey, const std::string& value) {
    Store().SetString(prefsKey, value);
}

RemoteKind CachedRemoteEntry::KindOfText(const std::string& text) {
    // The integer test must come first, since 12 is a number as well; 1 and 0 therefore show as
    // Int, not Bool.
    if (RemoteValueText::ParseInt(text)) return RemoteKind::Int;
    if (RemoteValueText::ParseFloat(text)) return RemoteKind::Float;
    if (RemoteValueText::ParseBooleanWord(text)) return RemoteKind::Bool;
    return RemoteKind::String;
}

bool CachedRemoteEntry::WriteFetchedText(const std::string& remoteKey, const std::string& text) {
    const std::string prefsKey = PrefsKey(remoteKey);
    const std::optional<RemoteKind> known = RemoteKeyTable::KindOf(remoteKey);
    const RemoteKind kind = known.value_or(KindOfText(text));
    switch (kind) {
        case RemoteKind::Bool: {
            // For a key outside the table, KindOfText has already matched the word, so only a key
            // the table knows can fail here.
            const auto value = known ? BooleanReading(text) : RemoteValueText::ParseBooleanWord(text);
            if (!value) return false;
            Write(prefsKey, *value);
            return true;
        }
        // Text that does not parse is stored as 0 and still reported as written.
        case RemoteKind::Int: Write(prefsKey, RemoteValueText::ParseInt(text).value_or(0)); return true;
        case RemoteKind::Float: Write(prefsKey, RemoteValueText::ParseFloat(text).value_or(0.0f)); return true;
        case RemoteKind::String: Write(prefsKey, text); return true;
    }
    return false;
}

}  // namespace MorvaneSDK::RemoteConfig
