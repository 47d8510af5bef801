#pragma once

#include <cstdint>

#include "engine/core/Asset.h"
#include "engine/json/Json.h"
#include "engine/render/Gradient.h"

namespace Ricolith {

// Brick colours by remaining life and the background's colour steps.
class ColorsSettings final : public Engine::Asset {
public:
    const Engine::Gradient& BlocksColorGradient() const { return _blocksColorGradient; }
    bool UseBackgroundColorGradient() const { return _useBackgroundColorGradient; }
    const Engine::Gradient& BackgroundColorGradient() const { return _backgroundColorGradient; }
    // Score points that share one background colour: the stored value, or 1 when it is below 2.
    std::int32_t BackgroundColorPerLevel() const { return _backgroundColorPerLevel < 2 ? 1 : _backgroundColorPerLevel; }

    Engine::Gradient _blocksColorGradient;
    bool _useBackgroundColorGradient = false;
    std::int32_t _backgroundColorPerLevel = 2;
    Engine::Gradient _backgroundColorGradient;

    ENGINE_JSON_RECORD(ColorsSettings, _blocksColorGradient, _useBackgroundColorGradient, _backgroundColorPerLevel,
                       _backgroundColorGradient)
};

}  // namespace Ricolith
