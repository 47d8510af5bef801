#pragma once

#include <string>

#include "platform/GaidGetterPlugin/AndroidPlayer.h"

namespace Platform::GaidGetterPlugin {

// The receiver methods the plug-in answers to, each with one text argument.
namespace AnswerMethod {
inline constexpr const char* SubmitGaid = "SubmitGaid";
inline constexpr const char* SubmitGaidError = "SubmitGaidError";
inline constexpr const char* SubmitAppSetId = "SubmitAppSetId";
inline constexpr const char* SubmitAppSetIdError = "SubmitAppSetIdError";
inline constexpr const char* SubmitKindralData = "SubmitKindralData";
inline constexpr const char* SubmitKindralError = "SubmitKindralError";
}  // namespace AnswerMethod

// The key under which the rewards app shares its user id with other apps.
inline constexpr const char* RewardsUserIdKey = "key.userId";

// The identifier plug-in behind GaidGetter and ContentReader. Every call returns at once and is
// answered later, once, by an engine message to the object named objectName: the value, or the
// error form with an error text. Answers come on the main thread, at least a frame later.
class IIdentifierPlugin {
public:
    virtual ~IIdentifierPlugin() = default;
    // Answers SubmitGaid with the advertising id (all zeros under limited ad tracking) or SubmitGaidError.
    virtual void GetGaid(const AndroidActivity& activity, const std::string& objectName) = 0;
    // Answers SubmitAppSetId or SubmitAppSetIdError.
    virtual void GetAppSetId(const AndroidActivity& activity, const std::string& objectName) = 0;
    // Answers SubmitKindralData with the rewards app's shared value for key, or SubmitKindralError
    // (the rewards app is not installed, or shares nothing under the key).
    virtual void GetValue(const AndroidActivity& activity, const std::string& objectName, const std::string& key) = 0;
};

}  // namespace Platform::GaidGetterPlugin
