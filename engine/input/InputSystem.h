#pragma once

#include <memory>
#include <vector>

#include "engine/core/RuntimeSystem.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"

namespace Engine {

class Runtime;
class ScriptedInput;

// Samples the input at the start of every frame: first the events pushed with Push (the
// desktop window's), then the frame's events from the attached source (a script).
class InputSystem final : public RuntimeSystem {
public:
    InputSystem();
    ~InputSystem() override;

    // The current runtime's input system (see Runtime::RequireSystem).
    static InputSystem& Current();

    void Push(const InputEvent& event) { queued_.push_back(event); }
    // Owned; replaces the previous source.
    template <class T>
    T& SetSource(std::unique_ptr<T> source) {
        T& ref = *source;
        source_ = std::move(source);
        return ref;
    }
    InputSource* Source() const { return source_.get(); }
    // The attached script, attached now when the source is not one.
    ScriptedInput& Scripted();

    void BeginFrame() override;

private:
    std::vector<InputEvent> queued_;
    std::vector<InputEvent> pending_;
    std::unique_ptr<InputSource> source_;
};

}  // namespace Engine
