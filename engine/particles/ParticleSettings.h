#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Gradient.h"

namespace Engine {

// A value drawn uniformly from [min, max] for each particle.
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;
    constexpr ParticleRange() = default;
    constexpr ParticleRange(float value) : min(value), max(value) {}  // NOLINT: a constant converts
    constexpr ParticleRange(float lo, float hi) : min(lo), max(hi) {}
};

// count particles at once, time seconds into each emission cycle.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
};

// How a particle system emits and moves its particles; set before Play. Times in seconds of
// game time, distances in world units.
struct ParticleSettings {
    float duration = 1.0f;  // one emission cycle
    bool looping = false;   // start a new cycle at the end of one
    bool playOnAwake = true;  // play whenever the component is enabled

    ParticleRange startLifetime{1.0f};
    ParticleRange startSpeed{1.0f};  // units per second
    ParticleRange startSize{0.1f};   // diameter
    Color startColor = Color::White();
    Vector2 gravity{0.0f, 0.0f};     // units per second squared, added to every velocity

    float rateOverTime = 0.0f;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;

    // Particles leave from within shapeRadius of the object's position, in a direction within
    // shapeArc degrees around the object's up direction (360: any direction).
    float shapeArc = 360.0f;
    float shapeRadius = 0.0f;

    // Multiplies the start colour over each particle's life (0 at birth, 1 at death).
    bool useColorOverLifetime = false;
    Gradient colorOverLifetime;
};

}  // namespace Engine
