#pragma once

#include <string>

#include "sdk/RemoteConfig/RemoteKind.h"

namespace MorvaneSDK::RemoteConfig {

// The "_cached" preference entry of a remote key: key + "_cached", no prefix; a string, int or
// float entry, a bool as the int 1 or 0.
//
// Every read takes the entry in the reader's kind. An entry kept in another kind (written by an
// older version, or from a text that did not show the key's kind) is read through its text with
// the rules of a fetched text, so it never turns into a store default: a bool is true when the
// int or float is 1 or the text is a true word of the SDK's boolean reading; an int or float
// text that does not parse reads as 0.
class CachedRemoteEntry {
public:
    static std::string PrefsKey(const std::string& remoteKey) { return remoteKey + "_cached"; }

    static bool Exists(const std::string& prefsKey);
    static bool ReadBool(const std::string& prefsKey);
    static int ReadInt(const std::string& prefsKey);
    static float ReadFloat(const std::string& prefsKey);
    static std::string ReadString(const std::string& prefsKey);

    // No flush.
    static void Write(const std::string& prefsKey, bool value);
    static void Write(const std::string& prefsKey, int value);
    static void Write(const std::string& prefsKey, float value);
    static void Write(const std::string& prefsKey, const std::string& value);

    // A fetched text in the kind its readers use: the kind the remote key table gives the key,
    // else the kind the text shows (an integer, else a number, else the word true or false, else
    // a text). The value is what a typed read of that text gives. False, and nothing written, for
    // a bool key whose text the boolean reading rejects. No flush.
    static bool WriteFetchedText(const std::string& remoteKey, const std::string& text);
    // The kind a text shows, as above.
    static RemoteKind KindOfText(const std::string& text);
};

}  // namespace MorvaneSDK::RemoteConfig
