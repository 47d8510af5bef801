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
    // The runtime's simulation, added when it has none. Install it at start-up: adding a system
    // while the runtime walks its systems is not safe.
    static ParticleSimulation& Install(Runtime& runtime);
    // The current runtime's simulation (installed on first use); nullptr without a runtime.
    static ParticleSimulation* Current();

    void Register(ParticleSystem& system);
    void LateFrame() override;

private:
    std::vector<Handle<ParticleSystem>> systems_;
};

}  // namespace Engine
