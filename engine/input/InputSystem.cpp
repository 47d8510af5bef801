/*
 * Gathers each frame's events from the pushed queue and the optional source, then hands them to
 * Input.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

namespace Engine {

// Input's state is static and outlives this object, so both ends clear it.
InputSystem::InputSystem() { Input::Reset(); }
InputSystem::~InputSystem() { Input::Reset(); }

InputSystem& InputSystem::Current() { return Runtime::Current().RequireSystem<InputSystem>(); }

ScriptedInput& InputSystem::Scripted() {
    if (auto* scripted = dynamic_cast<ScriptedInput*>(source_.get())) return *scripted;
    return SetSource(std::make_unique<ScriptedInput>());
}

void InputSystem::BeginFrame() {
    // Appended, because pending_ may still begin with events the last Sample held back.
    pending_.insert(pending_.end(), queued_.begin(), queued_.end());
    queued_.clear();
    if (source_) source_->Collect(pending_);
    Input::Sample(pending_);
}

}  // namespace Engine
