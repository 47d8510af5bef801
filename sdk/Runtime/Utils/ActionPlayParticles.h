#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"

namespace MorvaneSDK::Utils {

class ActionPlayParticles : public Engine::Component {
public:
    // When vfx is set and alive: removes its live particles, then starts it; otherwise nothing.
    void Do();

    Engine::Handle<Engine::ParticleSystem> vfx;
};

}  // namespace MorvaneSDK::Utils
