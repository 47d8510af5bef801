#pragma once

#include <string>
#include <vector>

#include "kit/ConfigManager/SerializableSettings.h"

namespace OvKit {

struct SingletonMonolessSettings : SerializableSettings<SingletonMonolessSettings> {
    static constexpr const char* FieldName = "singletonMonolessSettings";
    // Class names (without namespace) of services that are not created.
    std::vector<std::string> controllersDisabled;
    ENGINE_JSON_RECORD(SingletonMonolessSettings, controllersDisabled)
};

}  // namespace OvKit
