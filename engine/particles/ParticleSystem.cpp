/*
 * Emits, moves and draws particles held by value in one vector. Play resets the cycle clock, the
 * rate's carry and the burst flags; each Simulate then ages and removes the live particles, fires
 * due bursts, emits by rate, and wraps or ends the cycle. Spawn is the single way in for bursts,
 * rate and Emit, so the particle cap holds for all three. Emitting and playing are separate
 * states: a finished cycle stops emitting first, and playing ends once the last particle is gone.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

// Frame times are floats: five frames of 0.02 s add up to a hair under 0.1 s.
constexpr float kTimeSlack = 1e-5f;

// Steps the state by a fixed odd constant and returns a scrambled copy, so any seed works, zero
// included.
std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

// Seeding by instance id gives systems with different ids different sequences; SetRandomSeed makes
// a run repeatable.
ParticleSystem::ParticleSystem() : random_(InstanceId()) {}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Awake() {
    if (ParticleSimulation* simulation = ParticleSimulation::Current()) simulation->Register(*this);
}

void ParticleSystem::OnEnable() {
    if (settings_.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() { StopSelf(ParticleStopBehavior::StopEmittingAndClear); }

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* s : gameObject().GetComponentsInChildren<ParticleSystem>(true)) f(*s);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem& s) { s.StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::PlaySelf() {
    // A second Play during a cycle changes nothing. After a Stop it starts a new cycle, even with
    // old particles still alive.
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    rateCarry_ = 0.0f;
    burstFired_.assign(settings_.bursts.size(), false);
    playFrame_ = Engine::Time::FrameCount();
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
    playing_ = false;
    emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::Emit(int count) { Spawn(count); }

float ParticleSystem::Next01() {
    // The shift leaves 24 bits, which a float holds exactly, so the result lies in [0, 1) and
    // never rounds up to 1.
    return static_cast<float>(SplitMix(random_) >> 40) / static_cast<float>(1u << 24);
}

void ParticleSystem::Spawn(int count) {
    // Lowering maxParticles below the live count would make the difference negative, hence the
    // floor at zero. With a cap of 1000 and 990 alive, a request for 30 spawns 10; the other 20
    // are dropped, not postponed.
    const int room = std::max(0, settings_.maxParticles - ParticleCount());
    count = std::min(count, room);
    if (count <= 0) return;
    const Transform& t = transform();
    const Vector2 origin = t.Position();
    const Vector2 up = t.Up();
    for (int i = 0; i < count; ++i) {
        Particle p;
        // Spreads evenly to both sides of up: an arc of 90 gives turns from -45 to just under 45
        // degrees.
        const float turn = (Next01() - 0.5f) * settings_.shapeArc;
        const Vector2 direction = up.Rotated(turn);
        // The square root spreads the distances evenly by area; without it particles would crowd
        // the centre. A draw of 0.25 lands at half the radius, which encloses a quarter of the
        // disc.
        const float radius = settings_.shapeRadius * std::sqrt(Next01());
        p.position = origin + direction * radius;
        p.velocity = direction * Pick(settings_.startSpeed);
        p.lifetime = std::max(0.0f, Pick(settings_.startLifetime));
        p.size = Pick(settings_.startSize);
        p.startColor = settings_.startColor;
        p.color = settings_.useColorOverLifetime ? p.startColor * settings_.colorOverLifetime.Evaluate(0.0f)
                                                 : p.startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (!IsActiveAndEnabled() || IsDestroying()) return;
    // In the frame of Play the step has zero length: a burst at time 0 still fires, but the cycle
    // clock stays at 0 until the next frame.
    if (Engine::Time::FrameCount() == playFrame_) dt = 0.0f;

    // Live particles first, so that the ones born below start where they are born.
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += settings_.gravity * dt;
        p.position += p.velocity * dt;
        if (settings_.useColorOverLifetime && p.lifetime > 0.0f)
            p.color = p.startColor * settings_.colorOverLifetime.Evaluate(p.age / p.lifetime);
    }
    // The slack lets a lifetime of 0.1 s end on the fifth frame of 0.02 s instead of the sixth.
    // Removal also comes before the spawning below, so even a particle of zero lifetime stays
    // until the next step.
    std::erase_if(particles_, [](const Particle& p) { return p.age + kTimeSlack >= p.lifetime; });

    if (emitting_) {
        time_ += dt;
        // The burst list may be edited during a cycle; flags already set stay with their index,
        // and added bursts count as not fired.
        if (burstFired_.size() != settings_.bursts.size()) burstFired_.resize(settings_.bursts.size(), false);
        for (std::size_t i = 0; i < settings_.bursts.size(); ++i) {
            if (burstFired_[i] || settings_.bursts[i].time > time_ + kTimeSlack) continue;
            burstFired_[i] = true;
            Spawn(settings_.bursts[i].count);
        }
        if (settings_.rateOverTime > 0.0f) {
            // Carries the fraction between frames: at 25 per second and 0.02 s frames each step
            // owes 0.5, so one particle leaves every second frame.
            rateCarry_ += settings_.rateOverTime * dt;
            const int whole = static_cast<int>(std::floor(rateCarry_));
            rateCarry_ -= static_cast<float>(whole);
            Spawn(whole);
        }
        if (time_ + kTimeSlack >= settings_.duration) {
            if (settings_.looping && settings_.duration > 0.0f) {
                // Keeps the overshoot so that cycles do not drift: with a duration of 1, a time of
                // 1.25 becomes 0.25. When the slack ends a cycle a hair early the difference is
                // negative, and max makes it 0.
                time_ = std::max(0.0f, time_ - settings_.duration * std::floor((time_ + kTimeSlack) / settings_.duration));
                burstFired_.assign(settings_.bursts.size(), false);
            } else {
                emitting_ = false;
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

Rect ParticleSystem::WorldBounds() const {
    if (particles_.empty()) return {};
    Vector2 lo = particles_.front().position, hi = lo;
    float pad = 0.0f;
    for (const Particle& p : particles_) {
        lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y)};
        hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y)};
        // Grows the box by the largest radius on every side, so it may be looser than needed but
        // covers each disc.
        pad = std::max(pad, p.size * 0.5f);
    }
    return Rect::MinMax(lo - Vector2{pad, pad}, hi + Vector2{pad, pad});
}

void ParticleSystem::Draw(DrawContext& context) {
    for (const Particle& p : particles_) {
        if (p.size <= 0.0f || p.color.a <= 0.0f) continue;
        const float half = p.size * 0.5f;
        if (sprite_) {
            const Rect local{-half, -half, p.size, p.size};
            context.renderer.DrawSprite(*sprite_, local, context.worldToTarget * Affine2D::Translation(p.position),
                                        p.color);
        } else {
            // The circle is filled in target space, so both its centre and its radius are
            // converted; the sprite branch leaves that to the matrix.
            context.renderer.FillCircle(context.worldToTarget.Apply(p.position), half * context.pixelsPerUnit,
                                        p.color);
        }
    }
}

}  // namespace Engine
