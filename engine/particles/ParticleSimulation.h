#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RuntimeSystem.h"

namespace Engine {

class ParticleSystem;
class Runtime;

// Steps every particle system on game time once a frame, after LateUpdate. Systems register
// themselves when they wake.
class ParticleSimulation final : public RuntimeSystem {
public:
    // The current runtime's simulation; nullptr without a runtime or when it has none.
    static ParticleSimulation* Current();

    void Register(ParticleSystem& system);
    void LateFrame() override;

private:
    std::vector<Handle<ParticleSystem>> systems_;
};

}  // namespace Engine
