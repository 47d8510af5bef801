#pragma once

#include <string>

namespace Engine {
class Runtime;
class Scene;
}  // namespace Engine

namespace Ricolith {

struct GameAssets;

inline constexpr const char* GameplayNewFeatureScene = "GameplayNewFeature";
inline constexpr const char* GameplayLegacyScene = "GameplayLegacy";
// Template path of a ball (the display ball and every ball in flight).
inline constexpr const char* BallTemplatePath = "Ricolith/Ball";
// Physics layer of the balls; balls never collide with each other.
inline constexpr int BallLayer = 8;
// Physics layer of the bottom line: it collides as any other layer does; only the trajectory
// preview's casts name it, for segments that run down toward it.
inline constexpr int BottomLineLayer = 9;

// Registers the gameplay scene of each variant and the game's object templates, and installs the
// UI system the scenes need. Call once, after the runtime exists and before the first load.
void RegisterGameScenes(Engine::Runtime& runtime);

// The variant choice of the boot scene: writes the variant id of this run (the settings' default
// id, or the given one) into activeSkinId and returns the name of its gameplay scene.
std::string SelectGameplayScene();
std::string SelectGameplayScene(int variantId);

// The gameplay scene of each variant.
void BuildGameplayNewFeatureScene(Engine::Scene& scene, const GameAssets& assets);
void BuildGameplayLegacyScene(Engine::Scene& scene, const GameAssets& assets);

}  // namespace Ricolith
