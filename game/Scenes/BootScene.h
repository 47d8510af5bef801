#pragma once

#include <string>

namespace Engine {
class Runtime;
class Scene;
}  // namespace Engine

namespace Ricolith {

inline constexpr const char* BootSceneName = "Boot";

// The program's start: registers every scene of the game (the boot scene and the gameplay scene
// of each variant) and returns the name of the scene to load first. Call once, after the kit's
// services are created and before the first frame:
//     runtime.Scenes().LoadScene(Ricolith::RegisterGameStart(runtime));
std::string RegisterGameStart(Engine::Runtime& runtime);

// The boot scene: the screen scaler, the boot sequence and the loading screen.
void BuildBootScene(Engine::Scene& scene);

}  // namespace Ricolith
