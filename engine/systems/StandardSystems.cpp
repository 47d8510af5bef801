#include "engine/systems/StandardSystems.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/http/HttpSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

void InstallStandardSystems(Runtime& runtime) {
    InputSystem::Install(runtime);
    HttpSystem::Current();
    UiSystem::Install(runtime);
    Physics2DSystem::Current();
    TweenManager::Install(runtime);
    AnimationSystem::Install(runtime);
    ParticleSimulation::Install(runtime);
    AudioSystem::Install(runtime);
}

}  // namespace Engine
