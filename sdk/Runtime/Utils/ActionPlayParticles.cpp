/*
 * Restarts a particle effect on request.
 */
#include "sdk/Runtime/Utils/ActionPlayParticles.h"

namespace MorvaneSDK::Utils {

void ActionPlayParticles::Do() {
    Engine::ParticleSystem* system = vfx.Get();
    if (!system) return;
    // Clearing first keeps old particles out of the new run.
    system->Clear();
    system->Play();
}

}  // namespace MorvaneSDK::Utils
