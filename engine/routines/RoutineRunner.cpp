/*
 * Steps coroutines frame by frame. Start runs a routine to its first wait, await_suspend records
 * that wait in the entry's shared state, and Tick resumes the routine once IsReady finds the wait
 * over. Stopping only marks an entry; Sweep later frees the marked and finished ones, and only
 * while no step is running, since a step may stop the very routine it belongs to.
 */
#include "engine/routines/RoutineRunner.h"

#include <algorithm>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Engine {

// Lives on the heap because the promises and running steps keep pointers to state, which must not
// move when entries_ grows. ownerAddress is the key into ownedCounts_ and still works for that
// after the owner has died.
struct RoutineRunner::Entry {
    std::uint64_t id = 0;
    Handle<Component> owner;
    const Component* ownerAddress = nullptr;
    bool hasOwner = false;
    bool stopped = false;
    Routine routine;
    detail::RoutineState state;
};

void detail::RoutineState::Wait(std::coroutine_handle<> at, WaitKind k) {
    leaf = at;
    kind = k;
    waitFrame = Time::FrameCount();
}

void Routine::SimpleAwaiter::await_suspend(std::coroutine_handle<Promise> h) {
    // A nested routine inherits this pointer from its parent, so a wait at any depth lands in the
    // root's entry, with the innermost coroutine as the leaf.
    auto* state = h.promise().state;
    if (!state) return;  // a routine nobody runs: it stays suspended until destroyed
    state->Wait(h, kind);
    state->clock = clock;
    switch (clock) {
        case Clock::Game: state->until = Time::GameTime() + seconds; break;
        case Clock::Unscaled: state->until = Time::UnscaledTime() + seconds; break;
        case Clock::Real: state->until = Time::RealTime() + seconds; break;
    }
    state->predicate = predicate;
    state->operation = operation;
}

// Defined here, where Entry is complete, as destroying the unique_ptrs requires.
RoutineRunner::RoutineRunner() = default;
RoutineRunner::~RoutineRunner() = default;

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
    if (!routine) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->hasOwner = owner != nullptr;
    entry->ownerAddress = owner;
    if (owner) {
        // Sweep takes this count down again when it removes the entry, so it also covers routines
        // that are stopped but not yet freed.
        ++ownedCounts_[owner];
        owner->ownsRoutines_ = true;
    }
    entry->routine = std::move(routine);
    // Must be set before the first Resume: a wait that finds no state records nothing, and the
    // routine would not be woken by it.
    entry->routine.Handle().promise().state = &entry->state;
    entry->state.leaf = entry->routine.Handle();
    // The first step may start other routines and reallocate entries_; the reference stays good
    // because the entry itself does not move.
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    Resume(e);
    const RoutineHandle handle{e.id};
    // Read before the sweep: a routine that ended in its first step is freed by it.
    const bool done = e.state.done;
    if (done && depth_ == 0) Sweep();
    return done ? RoutineHandle{} : handle;
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (auto& e : entries_)
        if (e->id == handle.id) e->stopped = true;
    // Inside a step the entry stays until a later sweep, so a routine can stop itself and still
    // run on to its next suspension.
    if (depth_ == 0) Sweep();
}

void RoutineRunner::StopAllOf(const Component* owner) {
    // Most components never start a routine; the others are told apart without a walk.
    if (!owner || !owner->ownsRoutines_) return;
    if (auto it = ownedCounts_.find(owner); it == ownedCounts_.end() || it->second == 0) return;
    bool any = false;
    for (auto& e : entries_)
        if (e->hasOwner && e->owner.Is(owner)) e->stopped = any = true;
    if (any && depth_ == 0) Sweep();
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    for (const auto& e : entries_)
        if (e->id == handle.id) return !e->stopped && !e->state.done;
    return false;
}

std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const auto& e) { return !e->stopped && !e->state.done; }));
}

bool RoutineRunner::IsReady(Entry& e) const {
    auto& s = e.state;
    // A wait begun in frame 10 is first tested in frame 11, even a wait of 0 seconds.
    if (s.waitFrame >= Time::FrameCount()) return false;
    switch (s.kind) {
        case detail::WaitKind::None:
        case detail::WaitKind::NextFrame: return true;
        case detail::WaitKind::Seconds: {
            const double now = s.clock == Clock::Game       ? Time::GameTime()
                               : s.clock == Clock::Unscaled ? Time::UnscaledTime()
                                                            : Time::RealTime();
            return now >= s.until;
        }
        // A null or empty predicate ends the wait, here and for While, since calling an empty
        // std::function would throw.
        case detail::WaitKind::Until: return !s.predicate || !*s.predicate || (*s.predicate)();
        case detail::WaitKind::While: return !s.predicate || !*s.predicate || !(*s.predicate)();
        case detail::WaitKind::Operation: return !s.operation || s.operation->IsDone();
    }
    return true;
}

void RoutineRunner::Resume(Entry& e) {
    ++depth_;
    e.state.kind = detail::WaitKind::None;
    // When a nested routine finishes, its final awaiter continues the parent within this same
    // call, so one resume can cross several levels. A nested error is rethrown in the parent; only
    // one that escapes the root is logged below.
    e.state.leaf.resume();
    --depth_;
    if (e.state.done) {
        auto& p = e.routine.Handle().promise();
        if (p.error) {
            try {
                std::rethrow_exception(p.error);
            } catch (const std::exception& ex) {
                Log::Error("Routine failed: {}", ex.what());
            } catch (...) {
                Log::Error("Routine failed with an unknown error");
            }
            p.error = nullptr;
        }
    }
}

void RoutineRunner::Tick() {
    // The count is fixed up front because routines started during the pass have already run their
    // first step. Indexing is needed since those starts can reallocate entries_.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.stopped || e.state.done) continue;
        // The owner has died since the last pass, so the routine ends without another step.
        if (e.hasOwner && !e.owner) {
            e.stopped = true;
            continue;
        }
        bool ready = false;
        try {
            ready = IsReady(e);
        } catch (const std::exception& ex) {
            Log::Error("Routine wait condition failed: {}", ex.what());
            // A condition that throws ends its routine, otherwise it would be tested and logged
            // again each frame.
            e.stopped = true;
            continue;
        }
        if (ready) Resume(e);
    }
    if (depth_ == 0) Sweep();
}

void RoutineRunner::Sweep() {
    // Destroying a frame can run destructors that stop other routines; take the dead ones out first.
    std::vector<std::unique_ptr<Entry>> dead;
    for (auto& e : entries_) {
        if (!(e->stopped || e->state.done)) continue;
        if (e->ownerAddress) {
            auto it = ownedCounts_.find(e->ownerAddress);
            if (it != ownedCounts_.end() && --it->second == 0) ownedCounts_.erase(it);
        }
        dead.push_back(std::move(e));
    }
    // Moving an entry out left a null pointer in its place; erasing those keeps the survivors in
    // start order.
    std::erase(entries_, nullptr);
    dead.clear();
}

}  // namespace Engine
