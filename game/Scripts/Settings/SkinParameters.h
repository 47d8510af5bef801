#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace Ricolith {

// One ball skin. Held by reference: two records are the same skin only when they are the same
// record, as the skin variable compares them.
struct SkinParameters {
    std::string Name;
    std::int32_t Cost = 0;
    std::shared_ptr<Engine::Sprite> Sprite;
    bool IsLocked = false;
};

using SkinParametersRef = std::shared_ptr<const SkinParameters>;

}  // namespace Ricolith
