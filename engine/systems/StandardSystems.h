#pragma once

namespace Engine {

class Runtime;

// Adds the engine's frame-driven features in their phase order: input, then HTTP completions
// and the UI's pointer handling at the start of the frame; physics at fixed steps; tweens,
// animators, particles and audio after LateUpdate. Drawing is added by the host, which owns the
// renderer. Each is added once; calling this again changes nothing.
void InstallStandardSystems(Runtime& runtime);

}  // namespace Engine
