#pragma once

namespace Engine {
class Scene;
}

namespace Ricolith {

struct GameAssets;
class UIEntityPool;

// The game-over, one-more-chance and shop screen templates (added to pool) and the tutorial's
// hint panel and pointing hand (made in scene).
void BuildGameOverShopAndTutorial(Engine::Scene& scene, UIEntityPool& pool, const GameAssets& assets);

}  // namespace Ricolith
