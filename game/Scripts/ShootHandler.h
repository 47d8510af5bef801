#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MulticastEvent.h"
#include "engine/core/ScopedConnection.h"
#include "game/Scripts/Events/FrameworkTypes.h"
#include "game/Scripts/Settings/RangedRemoteValue.h"

namespace Ricolith {

class IBall;
class SkinSettings;

// Fires the volleys: on the release of the finger, while the game runs, no ball is in flight and
// the aim allows a shot, the whole ammunition goes out one ball every shootRatio seconds of game
// time along the launcher's rotation at the start of the volley.
class ShootHandler final : public Engine::Component {
public:
    static inline ShootHandler* instance = nullptr;
    // Raised on every release that starts a volley, before the volley routine starts.
    static Engine::MulticastEvent<>& OnShoot();

    // Seconds after the last ball was fired before the legacy speed-up.
    static constexpr float TimeBeforeSpeedUp = 2.5f;
    // "fastforward_speed", a percentage added to the speed-up: beyond this range the default.
    static constexpr int DefaultFastForwardSpeed = 100;
    static constexpr SaneRange<int> FastForwardSpeedRange{0, 1000};

    ShootHandler();
    ~ShootHandler() override;

    std::int32_t ammos() const { return _ammos; }
    // 1 + "fastforward_speed" / 100.
    float speedupCoef();
    // speedupCoef while the speed-up is on, else 1.
    float speedUpMultiplier();
    bool IsSpeedUp() const { return _isSpeedUp; }

    // Both keep the ammo at most GameLimits::MaxBalls.
    void AddAmmo(std::int32_t ammo);
    void OverwriteAmmoAmount(std::int32_t ammo);
    void EndShootSequence();
    void Speedup();
    void Reset();

    bool IsShootingSequentially = false;

    // Scene data.
    float _timeToSpeedUp = 0.5f;
    float _speedUpMultiplier = 1.5f;
    IBall* _mainBall = nullptr;
    SkinSettings* _skinSettings = nullptr;
    FloatGameEvent* _ballSpeedUpGameEvent = nullptr;
    GameEvent* _shootingSequenceCompleted = nullptr;
    GameEvent* _shootingSequenceStarted = nullptr;
    GameEvent* _returnBallsRequestedByPlayer = nullptr;
    GameEvent* _allBricksAreCleared = nullptr;
    GameEvent* _gameOver = nullptr;
    IntVariable* _remainingBallsToShootSequentially = nullptr;
    // Seconds of game time between two balls.
    float shootRatio = 0.1f;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::unique_ptr<RangedRemoteValue<int>> MakeFastForwardSpeed();
    Engine::Routine ShootBalls();
    void SetRemaining(std::int32_t value);

    std::int32_t _ammos = 1;
    bool _isSpeedUp = false;
    std::unique_ptr<RangedRemoteValue<int>> _fastforward_speed;
    std::vector<Engine::ScopedConnection> subscriptions_;
};

}  // namespace Ricolith
