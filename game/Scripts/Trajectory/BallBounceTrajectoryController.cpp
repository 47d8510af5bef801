/*
 * Predicts the path of a shot while the arrow is showing and draws it as a chain of segments with
 * a spinning end marker. FixedUpdate casts a circle of the ball's size, reflects it at each hit
 * and stores one target per segment; Update then moves the sprites to those targets. Segments pass
 * between an active and an inactive list instead of being destroyed. Awake must come first, as it
 * switches the object off in the legacy variant and otherwise creates the remote line count that
 * Start uses.
 */
#include "game/Scripts/Trajectory/BallBounceTrajectoryController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/Scripts/Arrow.h"
#include "game/Scripts/Ball/Ball.h"
#include "game/Scripts/GameManager/MainBall.h"
#include "game/Scripts/GameOverBound.h"
#include "game/Scripts/RowObject.h"
#include "game/Scripts/Settings/PointerSettings.h"
#include "game/Scripts/Settings/SkinSettings.h"

namespace Ricolith {

namespace {
// World units taken off each drawn segment so that it stops short of what it hits.
constexpr float kSegmentShortening = 0.11f;
// World units the next cast starts behind the reflection point.
constexpr float kRecast = 0.001f;

// The direction the transform's top points to, in world space.
Engine::Vector2 Up(const Engine::Transform& t) { return Engine::Vector2::Up().Rotated(t.Rotation()); }
}  // namespace

BallBounceTrajectoryController::BallBounceTrajectoryController() = default;
BallBounceTrajectoryController::~BallBounceTrajectoryController() = default;

void BallBounceTrajectoryController::Awake() {
    // Without skin settings the new feature counts as on, here and in GetReflectionsCount.
    if (_skinSettings && !_skinSettings->ShouldLoadNewFeature()) {
        gameObject().SetActive(false);
        return;
    }
    const std::string key = _pointerSettings ? _pointerSettings->RemoteTrajectoryLineCountKey() : "trajectory_line_count";
    const int def = _pointerSettings ? _pointerSettings->DefaultTrajectoryLineCount() : 1;
    _reflectionsCountRemote = std::make_unique<RangedRemoteValue<int>>(key, def, PointerSettings::TrajectoryLineCountRange);
}

// The legacy variant draws one line; after that a forced local count goes before the remote one.
int BallBounceTrajectoryController::GetReflectionsCount() {
    if (_skinSettings && !_skinSettings->ShouldLoadNewFeature()) return 1;
    if (_pointerSettings && _pointerSettings->ForceUseLocalTrajectoryLineCount())
        return _pointerSettings->DefaultTrajectoryLineCount();
    return _reflectionsCountRemote ? _reflectionsCountRemote->Value() : 1;
}

void BallBounceTrajectoryController::OnEnable() {
    if (_mainBallSpriteChanged)
        mainBallSpriteChanges_ = _mainBallSpriteChanged->Connect(
            Engine::Action::Bind<&BallBounceTrajectoryController::OnMainBallSpriteChanged>(this));
}

void BallBounceTrajectoryController::OnDisable() { mainBallSpriteChanges_.Disconnect(); }

void BallBounceTrajectoryController::Start() {
    // A cast then ignores a collider it starts inside, which the recast after each reflection
    // relies on.
    Engine::Physics2D::SetQueriesStartInColliders(false);
    _arrow = Arrow::instance;
    if (TryFindMainBall()) TrySetBallRadius();
    const int n = GetReflectionsCount();
    // Fills the pool ahead of the first aim; if the remote count grows later, EnsureSegment
    // creates the rest. Without a prefab nothing can be made, so the loop ends at once.
    for (int i = 0; i < n; ++i) {
        Engine::SpriteRenderer* s = NewSegment();
        if (!s) break;
        s->gameObject().SetActive(false);
        _inactiveSegments.push_back(s);
    }
    if (_endLineImage) _endLineImage->gameObject().SetActive(false);
}

void BallBounceTrajectoryController::SetMainBallReferenceConfig() {
    if (TryFindMainBall()) TrySetBallRadius();
}

void BallBounceTrajectoryController::OnMainBallSpriteChanged() { SetMainBallReferenceConfig(); }

bool BallBounceTrajectoryController::TryFindMainBall() {
    // A ball once found is kept, so a sprite change only measures its radius again.
    if (_ballMain) return true;
    if (!MainBall::instance) return false;
    Ball* ball = MainBall::instance->gameObject().GetComponentInChildren<Ball>(true);
    if (!ball) {
        for (Engine::GameObject* root : gameObject().Scene().RootObjects()) {
            if (root->Name() != "Ball") continue;
            ball = root->GetComponentInChildren<Ball>(true);
            break;
        }
    }
    _ballMain = ball;
    return _ballMain != nullptr;
}

void BallBounceTrajectoryController::TrySetBallRadius() {
    Engine::Collider2D* collider = _ballMain ? _ballMain->Collider() : nullptr;
    if (!collider) {
        _ballRadius = DefaultBallRadius;
        Engine::Log::Warning("_ballMain or SkinCollider is null! Using default ball radius: {}", _ballRadius);
        return;
    }
    // Half the width of the bounds is the radius: 0.5 wide gives 0.25. A width of zero would turn
    // the circle cast into a thin ray, so the default replaces it.
    const float half = collider->Bounds().Size().x * 0.5f;
    if (half > 0.0f) {
        _ballRadius = half;
        return;
    }
    _ballRadius = DefaultBallRadius;
    Engine::Log::Warning("_ballMain SkinCollider bounds is too small {0}! Using backup radius: {1}. Please FIX.", half,
                         DefaultBallRadius);
}

void BallBounceTrajectoryController::Cast(Engine::Vector2 from, Engine::Vector2 direction) {
    // The bottom line stops only a ball that moves down; a shot going up or level passes it.
    const std::uint32_t mask = direction.y < 0.0f ? _layerDetection | _bottomLineDetection : _layerDetection;
    _segmentRayHitInfo = Engine::Physics2D::CircleCast(from, _ballRadius, direction, MaxRayDistance, mask);
}

void BallBounceTrajectoryController::FixedUpdate() {
    if (!_arrow || !_arrow->isShowing) return;
    const int n = GetReflectionsCount();
    if (n <= 0) {
        HideAll();
        return;
    }
    const Engine::Vector3 p = transform().Position();
    _segmentStartPosition = {p.x, p.y};
    _segmentDirection = Up(transform());
    // The first cast starts one radius ahead of the launcher, though the drawn line starts at the
    // launcher itself.
    Cast(_segmentStartPosition + _segmentDirection * _ballRadius, _segmentDirection);
    const Engine::Transform* gameOver = GameOverBound::instance ? &GameOverBound::instance->transform() : nullptr;
    for (int k = 0; k < n; ++k) {
        // After a miss no new cast is made, so the remaining rounds are skipped as well.
        if (!_segmentRayHitInfo) continue;
        EnsureSegment(k);
        TrajectorySegmentTarget& target = _trajectorySegmentTargets[k];
        target.TargetPosition = _segmentStartPosition;
        // atan2 measures from the x axis, while an unrotated segment points up: direction (0, 1)
        // gives 90 - 90 = 0 and (1, 0) gives -90.
        target.TargetRotation = std::atan2(_segmentDirection.y, _segmentDirection.x) * Engine::Mathf::Rad2Deg - 90.0f;
        target.TargetLength = (_segmentRayHitInfo.point - _segmentStartPosition).Magnitude();
        // The path ends here. Start, direction and hit stay as they are, so the remaining rounds
        // lay their segments over this one and the last active segment still marks the end. A
        // bounce bonus below ends it the same way.
        if (_segmentRayHitInfo.transform == gameOver) continue;
        const auto* hitObject = _segmentRayHitInfo.collider->GetComponent<Scripts::RowObject>();
        if (hitObject && hitObject->objectType == Scripts::RowObject::ObjectType::BOUNCEBONUS) continue;
        const Engine::Vector2 normal = _segmentRayHitInfo.normal;
        // The ball's centre at the moment of contact: radius 0.25, hit point (3, 1) and normal
        // (-1, 0) give (2.75, 1).
        _segmentStartPosition = _segmentRayHitInfo.point + normal * _ballRadius;
        // Mirrors the direction at the surface: (0.6, 0.8) against normal (-1, 0) has a dot
        // product of -0.6 and becomes (-0.6, 0.8).
        _segmentDirection = _segmentDirection - normal * (2.0f * Engine::Vector2::Dot(_segmentDirection, normal));
        Cast(_segmentStartPosition - _segmentDirection * kRecast, _segmentDirection);
    }
}

void BallBounceTrajectoryController::Update() {
    if (!_arrow || !_arrow->isShowing) {
        HideAll();
        return;
    }
    for (const auto& [k, target] : _trajectorySegmentTargets) {
        // A target can lack its sprite when no segment could be created.
        if (k < 0 || k >= static_cast<int>(_activeSegments.size())) continue;
        Engine::SpriteRenderer* s = _activeSegments[static_cast<std::size_t>(k)];
        s->transform().SetPosition({target.TargetPosition.x, target.TargetPosition.y, 0.0f});
        s->transform().SetRotation(target.TargetRotation);
        // Only the length changes; a target of 2 is drawn 1.89 long.
        s->SetSize({s->Size().x, target.TargetLength - kSegmentShortening});
    }
    if (_activeSegments.empty() || !_endLineImage) return;
    const Engine::SpriteRenderer* last = _activeSegments.back();
    const Engine::Vector3 at = last->transform().Position();
    const Engine::Vector2 up = Up(last->transform());
    // The sprite's size is local, so the scale turns it into the world length that leads from the
    // segment's start to its far end.
    const float height = last->Size().y * last->transform().LossyScale().y;
    if (!_endLineImage->gameObject().ActiveSelf()) _endLineImage->gameObject().SetActive(true);
    _endLineImage->SetPosition({at.x + up.x * height, at.y + up.y * height, 0.0f});
    _endLineImage->SetLocalRotation(_endLineImage->LocalRotation() + EndMarkerSpin * Engine::Time::DeltaTime());
}

void BallBounceTrajectoryController::EnsureSegment(int k) {
    // FixedUpdate calls this with k rising from 0, so adding one segment is enough to reach index
    // k.
    if (k < static_cast<int>(_activeSegments.size())) return;
    Engine::SpriteRenderer* s = nullptr;
    if (!_inactiveSegments.empty()) {
        s = _inactiveSegments.back();
        _inactiveSegments.pop_back();
    } else {
        s = NewSegment();
    }
    if (!s) return;
    _activeSegments.push_back(s);
    s->SetTileMode(Engine::SpriteTileMode::Continuous);
    s->gameObject().SetActive(true);
}

// Copies the prefab's look onto a new scene object; the caller sets whether it is active and puts
// it in a list.
Engine::SpriteRenderer* BallBounceTrajectoryController::NewSegment() {
    if (!_laserSegmentPrefab) return nullptr;
    Engine::GameObject& o = gameObject().Scene().CreateObject("TrajectorySegment");
    o.SetLayer(_laserSegmentPrefab->gameObject().Layer());
    o.transform().SetLocalScale(_laserSegmentPrefab->transform().LocalScale());
    auto& s = o.AddComponent<Engine::SpriteRenderer>();
    s.SetSprite(_laserSegmentPrefab->Sprite());
    s.SetColor(_laserSegmentPrefab->Color());
    s.SetSortingOrder(_laserSegmentPrefab->SortingOrder());
    s.SetDrawMode(_laserSegmentPrefab->DrawMode());
    s.SetSize(_laserSegmentPrefab->Size());
    ++createdSegments_;
    return &s;
}

// Update calls this on every frame without an arrow; once the active list is empty, repeated calls
// change nothing.
void BallBounceTrajectoryController::HideAll() {
    for (Engine::SpriteRenderer* s : _activeSegments) {
        s->gameObject().SetActive(false);
        _inactiveSegments.push_back(s);
    }
    _activeSegments.clear();
    if (_endLineImage && _endLineImage->gameObject().ActiveSelf()) _endLineImage->gameObject().SetActive(false);
}

}  // namespace Ricolith
