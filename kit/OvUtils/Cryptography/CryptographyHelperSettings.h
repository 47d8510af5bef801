#pragma once

#include <string>

#include "kit/ConfigManager/SerializableSettings.h"

namespace OvKit {

// The cipher's passwords. Secrets: never log or show them. They come from "Configs" (or the
// deployment's override file); the code defaults are empty so that nothing secret is built in.
struct CryptographyHelperSettings : SerializableSettings<CryptographyHelperSettings> {
    static constexpr const char* FieldName = "cryptographyHelperSettings";
    // The one-argument operations' password.
    std::string PASS_DEFAULT;
    // The scrambler's password.
    std::string KEY;
    ENGINE_JSON_RECORD(CryptographyHelperSettings, PASS_DEFAULT, KEY)
};

}  // namespace OvKit
