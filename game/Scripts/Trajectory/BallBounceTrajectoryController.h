#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "engine/physics/Collision2D.h"
#include "game/Scripts/Events/FrameworkTypes.h"
#include "game/Scripts/Trajectory/TrajectorySegmentTarget.h"
#include "game/Scripts/Settings/RangedRemoteValue.h"

namespace Engine {
class SpriteRenderer;
}

namespace Ricolith {

class Arrow;
class IBall;
class PointerSettings;
class SkinSettings;

// The new-feature variant's aim preview: while the aim arrow shows, a chain of straight segments
// from the launcher, each ending where a ball-sized circle cast hits something and the next
// starting from the reflection there, with a spinning marker at the end. The casts run in the
// physics step; the drawing every frame from the last results, with pooled segment sprites. Its
// object must sit on the launcher and turn with it.
class BallBounceTrajectoryController final : public Engine::Component {
public:
    static constexpr float DefaultBallRadius = 0.1f;
    // World units of each cast.
    static constexpr float MaxRayDistance = 40.0f;
    // Degrees per second of the end marker's spin.
    static constexpr float EndMarkerSpin = 100.0f;

    BallBounceTrajectoryController();
    ~BallBounceTrajectoryController() override;

    int GetReflectionsCount();
    void SetMainBallReferenceConfig();
    void OnMainBallSpriteChanged();

    const std::vector<Engine::SpriteRenderer*>& ActiveSegments() const { return _activeSegments; }
    std::size_t PooledSegments() const { return _inactiveSegments.size(); }
    std::size_t CreatedSegments() const { return createdSegments_; }
    const std::map<int, TrajectorySegmentTarget>& Targets() const { return _trajectorySegmentTargets; }
    float BallRadius() const { return _ballRadius; }

    // Scene data.
    std::uint32_t _layerDetection = 0xFFFFFFFFu;
    // Layers that stop a segment only when it runs down toward them: the bottom line, which the
    // first cast from the launcher below it must not see.
    std::uint32_t _bottomLineDetection = 0u;
    Engine::SpriteRenderer* _laserSegmentPrefab = nullptr;
    Engine::Transform* _endLineImage = nullptr;
    GameEvent* _mainBallSpriteChanged = nullptr;
    PointerSettings* _pointerSettings = nullptr;
    SkinSettings* _skinSettings = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    bool TryFindMainBall();
    void TrySetBallRadius();
    void EnsureSegment(int k);
    Engine::SpriteRenderer* NewSegment();
    void HideAll();
    void Cast(Engine::Vector2 from, Engine::Vector2 direction);

    std::vector<Engine::SpriteRenderer*> _activeSegments;
    std::vector<Engine::SpriteRenderer*> _inactiveSegments;
    float _ballRadius = DefaultBallRadius;
    Arrow* _arrow = nullptr;
    IBall* _ballMain = nullptr;
    std::unique_ptr<RangedRemoteValue<int>> _reflectionsCountRemote;
    Engine::Vector2 _segmentStartPosition;
    Engine::Vector2 _segmentDirection;
    Engine::RaycastHit2D _segmentRayHitInfo;
    std::map<int, TrajectorySegmentTarget> _trajectorySegmentTargets;
    std::size_t createdSegments_ = 0;
    Engine::ScopedConnection mainBallSpriteChanges_;
};

}  // namespace Ricolith
