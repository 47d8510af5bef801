/*
 * Owns the tweens in reusable slots and runs them in creation order. LateFrame and the kill calls
 * only mark tweens dead; Compact destroys them and frees their slots once busy_ is back to 0, so a
 * callback can add or kill tweens while a loop is running. A reference carries a slot and a
 * generation, and Resolve rejects it once the slot's generation has moved on.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

// Keeps an exception from a callback, getter or setter inside this step, so the remaining tweens
// still run and the caller reaches its busy_ countdown.
template <class F>
void Guarded(TweenCore& tween, F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        Log::Error("A tween failed and was killed: {}", e.what());
        tween.Kill();
    } catch (...) {
        Log::Error("A tween failed and was killed");
        tween.Kill();
    }
}

}  // namespace

TweenManager::~TweenManager() = default;

TweenManager* TweenManager::Current() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->GetSystem<TweenManager>() : nullptr;
}

TweenRef TweenManager::Add(std::unique_ptr<TweenCore> tween) {
    tween->SetBornFrame(Time::FrameCount());
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& s = slots_[slot];
    s.tween = std::move(tween);
    // Generation 0 means no tween, so a fresh slot starts at 1; a reused slot keeps the value
    // Compact raised.
    if (s.generation == 0) s.generation = 1;
    order_.push_back(slot);
    return {slot, s.generation};
}

TweenCore* TweenManager::Resolve(TweenRef ref) const {
    if (ref.generation == 0 || ref.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[ref.slot];
    // Dead tweens stay in their slots until Compact, so liveness is checked as well as the
    // generation.
    if (s.generation != ref.generation || !s.tween || !s.tween->Alive() || !s.tween->TargetAlive()) return nullptr;
    return s.tween.get();
}

void TweenManager::End(TweenCore& tween, bool complete) {
    if (!tween.Alive()) return;
    if (complete && tween.TargetAlive()) Guarded(tween, [&] { tween.Complete(); });
    tween.Kill();
}

// Collects the matches first and ends them second, because a completion callback may add to
// order_. The raw pointers hold meanwhile: busy_ keeps Compact off, and growing slots_ moves only
// the owning pointers. A tween added by such a callback is not ended by this call.
template <class Pred>
int TweenManager::KillWhere(Pred pred, bool complete) {
    ++busy_;
    std::vector<TweenCore*> matched;
    for (std::uint32_t slot : order_) {
        TweenCore* t = slots_[slot].tween.get();
        if (t && t->Alive() && pred(*t)) matched.push_back(t);
    }
    int ended = 0;
    for (TweenCore* t : matched) {
        if (!t->Alive()) continue;  // ended meanwhile by a completion callback
        End(*t, complete);
        ++ended;
    }
    if (--busy_ == 0) Compact();
    return ended;
}

int TweenManager::Kill(TweenRef ref, bool complete) {
    TweenCore* t = Resolve(ref);
    if (!t) return 0;
    return KillWhere([t](const TweenCore& c) { return &c == t; }, complete);
}

int TweenManager::KillTarget(const Object& target, bool complete) {
    return KillWhere([&](const TweenCore& t) { return t.IsTarget(target); }, complete);
}

int TweenManager::KillOn(const GameObject& object, bool complete) {
    return KillWhere([&](const TweenCore& t) { return t.IsOn(object); }, complete);
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return KillWhere([&](const TweenCore& t) { return !t.Settings().id.empty() && t.Settings().id == id; },
                     complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

bool TweenManager::IsTweening(const Object& target) const {
    for (std::uint32_t slot : order_) {
        const TweenCore* t = slots_[slot].tween.get();
        if (t && t->Alive() && t->TargetAlive() && t->IsTarget(target)) return true;
    }
    return false;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (std::uint32_t slot : order_) {
        const TweenCore* t = slots_[slot].tween.get();
        if (t && t->Alive() && t->TargetAlive()) ++n;
    }
    return n;
}

void TweenManager::LateFrame() {
    ++busy_;
    const float gameDelta = Time::DeltaTime();
    const float unscaledDelta = Time::UnscaledDeltaTime();
    const std::int64_t frame = Time::FrameCount();
    // By index: callbacks may add tweens, which then run in this same pass.
    for (std::size_t i = 0; i < order_.size(); ++i) {
        TweenCore* t = slots_[order_[i]].tween.get();
        if (!t || !t->Alive()) continue;
        if (!t->TargetAlive()) {
            t->Kill();
            continue;
        }
        const float dt = t->Settings().unscaled ? unscaledDelta : gameDelta;
        Guarded(*t, [&] { t->Advance(dt, frame); });
    }
    if (--busy_ == 0) Compact();
}

// Packs the live slots to the front of order_ in place, keeping their order; keep never overtakes
// the slot being read. With order_ 0, 1, 2 and tween 1 dead, order_ becomes 0, 2 and slot 1 goes
// to free_.
void TweenManager::Compact() {
    auto keep = order_.begin();
    for (std::uint32_t slot : order_) {
        Slot& s = slots_[slot];
        if (s.tween && s.tween->Alive() && s.tween->TargetAlive()) {
            *keep++ = slot;
            continue;
        }
        s.tween.reset();
        // Makes old references stale, skipping 0 on wraparound.
        s.generation = s.generation == UINT32_MAX ? 1 : s.generation + 1;
        free_.push_back(slot);
    }
    order_.erase(keep, order_.end());
}

}  // namespace Engine
