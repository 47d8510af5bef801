/*
 * Declares a settings record with one boolean, off by default, stored as JSON under its own field
 * name.
 */
#pragma once

#include "kit/ConfigManager/SerializableSettings.h"

namespace OvKit::FirebaseServices {

struct FirebaseInitializerSettings : SerializableSettings<FirebaseInitializerSettings> {
    static constexpr const char* FieldName = "firebaseInitializerSettings";
    // Nothing reads it.
    bool debugViewEnabled = false;
    ENGINE_JSON_RECORD(FirebaseInitializerSettings, debugViewEnabled)
};

}  // namespace OvKit::FirebaseServices
