#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace Engine {

class Component;

// Runs every routine of the process. Each routine belongs to a component (or to nobody) and
// ends with it. The frame's routine pass resumes each routine whose wait is over, once.
class RoutineRunner {
public:
    RoutineRunner();
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the first step at once. Returns an empty handle when the routine ended in it.
    RoutineHandle Start(Component* owner, Routine routine);
    // The routine runs no further step.
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const;

    // The frame's routine pass.
    void Tick();

private:
    struct Entry;
    bool IsReady(Entry& entry) const;
    void Resume(Entry& entry);
    void Sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Component*, int> ownedCounts_;  // routines in entries_ per owner
    std::uint64_t nextId_ = 1;
    int depth_ = 0;  // > 0 while a routine step runs; frames are destroyed only outside it
};

}  // namespace Engine
