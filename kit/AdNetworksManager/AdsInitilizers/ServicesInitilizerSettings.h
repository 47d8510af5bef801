#pragma once

#include "kit/ConfigManager/SerializableSettings.h"

namespace OvKit::AdNetworks {

struct ServicesInitilizerSettings : SerializableSettings<ServicesInitilizerSettings> {
    static constexpr const char* FieldName = "servicesInitilizerSettings";
    // The start-up chain runs from the service's start.
    bool isInitializeAutomatically = true;
    ENGINE_JSON_RECORD(ServicesInitilizerSettings, isInitializeAutomatically)
};

}  // namespace OvKit::AdNetworks
