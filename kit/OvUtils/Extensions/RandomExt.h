#pragma once

#include "engine/math/Color.h"

namespace OvKit {

// Random booleans and colours from the engine's one generator.
class RandomExt {
public:
    // True with probability one half.
    static bool Random();
    static bool RandomBool() { return Random(); }
    // Red, green and blue each uniform in 0..1; alpha 1.
    static Engine::Color RandomColor();
};

}  // namespace OvKit
