#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace Engine {

// The 32 object layers by name. Layers 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
// 4 "Water" and 5 "UI" exist from the start; a game names the others.
class LayerMask {
public:
    // -1 for an unknown name.
    static int NameToLayer(const std::string& name);
    // Empty for an unnamed layer.
    static std::string LayerToName(int layer);
    static std::uint32_t GetMask(std::initializer_list<const char*> names);
    // Names a layer (0..31); false when out of range.
    static bool Define(int layer, const std::string& name);
};

}  // namespace Engine
