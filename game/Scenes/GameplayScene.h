#pragma once

namespace Engine {
class GameObject;
class Scene;
class Transform;
}  // namespace Engine

namespace Ricolith {

struct GameAssets;

// The layout of the gameplay scene, in world units (the camera shows at least 5.2 above and
// below its centre). The launcher line sits 1.3 above the inner face of the bottom wall, more
// than a ball at the top speed (about 50 units per second) travels in one physics step, so a
// ball that crossed the line cannot bounce back over it before the frame sees it.
struct GameplayLayout {
    static constexpr float FieldHalfWidth = 2.8f;
    static constexpr float FieldTop = 4.3f;
    static constexpr float FieldBottom = -4.8f;
    static constexpr float WallThickness = 1.0f;
    static constexpr float LauncherY = -3.5f;
    static constexpr float CharacterY = -4.0f;
    static constexpr float PlayAreaTop = 4.3f;
    static constexpr float PlayAreaBottom = -4.3f;
    static constexpr float GameOverLineY = -3.2f;
    static constexpr float BallRadius = 0.1f;
    static constexpr float BallMass = 1.0f;
};

// Builds the gameplay scene into scene; both variants share it.
void BuildGameplayScene(Engine::Scene& scene, const GameAssets& assets);

// A ball made from its template under parent (inactive while it is wired).
Engine::GameObject& BuildBall(Engine::Scene& scene, Engine::Transform* parent, const GameAssets& assets);

}  // namespace Ricolith
