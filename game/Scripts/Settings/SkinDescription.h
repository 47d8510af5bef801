/*
 * Plain data read from JSON that ties a variant id to its scene name and new-feature flag.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Json.h"

namespace Ricolith {

// One gameplay variant scene.
struct SkinDescription {
    std::int32_t id = 0;
    std::string sceneName;
    bool newFeatureScene = false;

    ENGINE_JSON_RECORD(SkinDescription, id, sceneName, newFeatureScene)
};

}  // namespace Ricolith
