#pragma once

#include <string>

#include "kit/ConfigManager/SerializableSettings.h"

namespace OvKit {

// The stores' web hosts of the kit's store-page addresses.
struct StoreLinksSettings : SerializableSettings<StoreLinksSettings> {
    static constexpr const char* FieldName = "storeLinksSettings";
    std::string storeWebHost = "play.google.com";
    // The other mobile platform's store.
    std::string appStoreWebHost = "apps.apple.com";
    ENGINE_JSON_RECORD(StoreLinksSettings, storeWebHost, appStoreWebHost)
};

}  // namespace OvKit
