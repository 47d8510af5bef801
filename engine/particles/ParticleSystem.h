#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/RenderComponent.h"

namespace Engine {

class Sprite;

enum class ParticleStopBehavior {
    StopEmitting,          // live particles run out their lives
    StopEmittingAndClear,  // live particles are removed too
};

// A minimal emitter: bursts and a rate over one emission cycle, particles with a lifetime,
// start speed, size and colour, gravity and a colour over lifetime, simulated in world space on
// game time once a frame after LateUpdate, and drawn through the cameras as discs (or the
// sprite, when set). Random draws come from the system's own generator, never the game's.
//
// Play starts a cycle unless one is playing. Stop ends emission at once; IsPlaying is then
// false while particles may still be alive. A system that does not loop stops playing by itself
// when its cycle is over and its last particle has died. Disabling stops and clears it.
class ParticleSystem final : public RenderComponent {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    ParticleSettings& Settings() { return settings_; }
    const ParticleSettings& Settings() const { return settings_; }

    // withChildren: also every particle system below this object.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Removes the live particles; emission goes on.
    void Clear(bool withChildren = true);
    // Emits count particles now, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Seconds into the current emission cycle.
    float Time() const { return time_; }

    void SetRandomSeed(std::uint64_t seed) { random_ = seed; }
    const std::shared_ptr<Engine::Sprite>& Sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) { sprite_ = std::move(sprite); }

    // Engine use: one frame step, seconds of game time.
    void Simulate(float dt);

    Rect WorldBounds() const override;
    void Draw(DrawContext& context) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class F>
    void ForEachSystem(bool withChildren, F f);
    void PlaySelf();
    void StopSelf(ParticleStopBehavior behavior);
    void Spawn(int count);
    float Next01();
    float Pick(ParticleRange range) { return range.min + (range.max - range.min) * Next01(); }

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    std::vector<bool> burstFired_;  // by burst, in this cycle
    float time_ = 0.0f;
    float rateCarry_ = 0.0f;  // fraction of a particle owed by the rate
    bool playing_ = false;
    bool emitting_ = false;
    std::int64_t playFrame_ = -1;  // time counts from the frame after
    std::uint64_t random_;
    std::shared_ptr<Engine::Sprite> sprite_;
};

}  // namespace Engine
