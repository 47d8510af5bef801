/*
 * Asks the plug-in bridge for the user id and settles the ask in one of two handlers. A good
 * answer goes to the preference store and to the base's fields; a bad one, an error or a time-out
 * ends in SubmitKindralError, which falls back to the stored id. So isSet can be true after a
 * failure, and isTryAgain is what makes the next Retrieve ask again.
 */
#include "kit/UserIdController/UserIdGetters/ContentReaderUserid.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "kit/OvUtils/Prefs/PlayerPrefsManager.h"
#include "kit/UserIdController/Base/UserIdAndroidPluginManager.h"

namespace OvKit {
namespace {
using Handler = UserIdAndroidPluginManager::StringEvent::Callback;

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }
}  // namespace

ContentReaderUserid::ContentReaderUserid()
    : UserIdBase("rewards app user id"), bridge_(UserIdAndroidPluginManager::instance()) {
    bridge_->OnSubmitKindralData.Add(Handler::Bind<&ContentReaderUserid::SubmitKindralData>(this));
    bridge_->OnSubmitKindralError.Add(Handler::Bind<&ContentReaderUserid::SubmitKindralError>(this));
}

ContentReaderUserid::~ContentReaderUserid() { Dispose(); }

void ContentReaderUserid::Dispose() {
    UserIdAndroidPluginManager* bridge = bridge_.Get();
    bridge_.Reset();
    if (!bridge) return;
    bridge->OnSubmitKindralData.Remove(Handler::Bind<&ContentReaderUserid::SubmitKindralData>(this));
    bridge->OnSubmitKindralError.Remove(Handler::Bind<&ContentReaderUserid::SubmitKindralError>(this));
}

void ContentReaderUserid::Retrieve() {
    // Tested before isSet, because a fallback to the stored id leaves both flags true and the
    // isSet test alone would stop the retry.
    if (isTryAgain) {
        isSet = false;
        Ask();
        return;
    }
    if (isSet) return;
    Ask();
}

void ContentReaderUserid::Ask() {
    BeginAsk();
    if (UserIdAndroidPluginManager* bridge = bridge_.Get()) bridge->PluginGetContent();
}

bool ContentReaderUserid::IsValid(const std::optional<std::string>& value) {
    if (!value || IsBlank(*value)) return false;
    // Upper-case letters fail too: "ab-12" passes, "AB-12" does not.
    return std::all_of(value->begin(), value->end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

void ContentReaderUserid::SubmitKindralData(const std::string& value) {
    Log("ContentReader retrieved user_id: " + value, true, true);
    // Checked before the store is written, so a bad answer cannot overwrite the last good id.
    if (!IsValid(value)) {
        SubmitKindralError("user_id is empty or not valid!");
        return;
    }
    PlayerPrefsManager::SetString(PREFS_KEY_USERIDCONTENT, value);
    PlayerPrefsManager::Save();
    identifierValue = value;
    isDone = true;
    isSet = true;
    isTryAgain = false;
}

void ContentReaderUserid::SubmitKindralError(const std::string& error) {
    if (PlayerPrefsManager::HasKey(PREFS_KEY_USERIDCONTENT)) {
        std::string stored = PlayerPrefsManager::GetString(PREFS_KEY_USERIDCONTENT, "");
        if (IsValid(stored)) {
            identifierValue = std::move(stored);
            isSet = true;
        } else {
            // Only good ids are ever stored: this one was damaged outside the game.
            Engine::Log::Warning("UserIdGetter: the stored user id is not valid and is not used");
            isSet = false;
        }
    } else {
        // identifierValue is left as it was, so an id read earlier in this run stays readable
        // while isSet is false.
        isSet = false;
    }
    isTryAgain = true;
    isDone = true;
    Log("ContentReader ERROR: " + error, true);
}

}  // namespace OvKit
