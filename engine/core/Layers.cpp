/*
 * Translates between layer names, numbers and bit masks through one process-wide table of 32
 * names, which Define overwrites in place.
 */
#include "engine/core/Layers.h"

#include <array>

namespace Engine {
namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    auto& names = Names();
    // The lowest number wins when layers share a name. An empty name is refused because it would
    // match the first unnamed layer.
    for (int i = 0; i < 32; ++i)
        if (!name.empty() && names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Names()[static_cast<std::size_t>(layer)] : std::string();
}

std::uint32_t LayerMask::GetMask(std::initializer_list<const char*> names) {
    std::uint32_t mask = 0;
    for (const char* n : names) {
        const int layer = NameToLayer(n);
        // An unknown name adds no bit. With the starting names, "Default" and "UI" give 1 | 32 =
        // 33.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

bool LayerMask::Define(int layer, const std::string& name) {
    if (layer < 0 || layer >= 32) return false;
    Names()[static_cast<std::size_t>(layer)] = name;
    return true;
}

}  // namespace Engine
