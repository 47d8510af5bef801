#pragma once

#include <string>
#include <vector>

#include "kit/ConfigManager/SerializableSettings.h"

namespace OvKit {

// The consent-platform module's settings: the platform's rulesets and the other platform's
// tracking-prompt texts.
struct UsercentricsSettings : SerializableSettings<UsercentricsSettings> {
    static constexpr const char* FieldName = "usercentricsSettings";
    static constexpr const char* EN_MESSAGE_ATT_DEFAULT = "This uses device info for more personalized ads and content";

    // The tracking-prompt text of one language.
    struct LocalizationMessage {
        std::string language;
        std::string popupMessage;
        std::string manualIsoCode;
        ENGINE_JSON_RECORD(LocalizationMessage, language, popupMessage, manualIsoCode)
    };

    // The ruleset this build uses.
    std::string RulesetIDAndroid;
    std::string RulesetIDIos;
    std::string EnglishDefaultMessage = EN_MESSAGE_ATT_DEFAULT;
    std::vector<LocalizationMessage> LocalizationMessages;
    ENGINE_JSON_RECORD(UsercentricsSettings, RulesetIDAndroid, RulesetIDIos, EnglishDefaultMessage, LocalizationMessages)
};

}  // namespace OvKit
