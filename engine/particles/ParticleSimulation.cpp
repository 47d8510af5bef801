/*
 * Holds handles to the registered particle systems and steps each live one by the frame's game
 * time, then drops the handles whose system is gone.
 */
#include "engine/particles/ParticleSimulation.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"

namespace Engine {

ParticleSimulation* ParticleSimulation::Current() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->GetSystem<ParticleSimulation>() : nullptr;
}

void ParticleSimulation::Register(ParticleSystem& system) { systems_.emplace_back(&system); }

void ParticleSimulation::LateFrame() {
    const float dt = Time::DeltaTime();
    // Indexed, with the size read anew each time, so a registration during a step could reallocate
    // the vector without breaking the loop.
    for (std::size_t i = 0; i < systems_.size(); ++i)
        if (ParticleSystem* s = systems_[i].Get()) s->Simulate(dt);
    std::erase_if(systems_, [](const Handle<ParticleSystem>& h) { return !h; });
}

}  // namespace Engine
