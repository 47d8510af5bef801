#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {

// One live particle, in world space.
struct Particle {
    Vector2 position;
    Vector2 velocity;     // units per second
    float age = 0.0f;     // seconds since birth
    float lifetime = 1.0f;
    float size = 0.1f;    // diameter
    Color startColor = Color::White();
    Color color = Color::White();  // start colour times the colour over lifetime
};

}  // namespace Engine
