#pragma once

#include <deque>
#include <vector>

#include "engine/input/InputSource.h"

namespace Engine {

// Input for tests and headless runs. Each call queues one step, and each frame's sample takes
// the next step: Press(a).MoveTo(b).Release() presses at the next frame, moves at the one
// after and releases at the third. Positions are screen pixels, origin at the bottom left.
class ScriptedInput final : public InputSource {
public:
    ScriptedInput& Press(Vector2 screenPosition, int finger = 0);
    ScriptedInput& MoveTo(Vector2 screenPosition, int finger = 0);
    // At the finger's last position.
    ScriptedInput& Release(int finger = 0);
    ScriptedInput& Cancel(int finger = 0);
    // Press, then Release on the following frame.
    ScriptedInput& Tap(Vector2 screenPosition, int finger = 0);
    ScriptedInput& KeyDown(KeyCode key);
    ScriptedInput& KeyUp(KeyCode key);
    // KeyDown, then KeyUp on the following frame.
    ScriptedInput& Key(KeyCode key);
    // Frames with no new input (a finger that is down stays down).
    ScriptedInput& Wait(int frames = 1);
    // Adds an event to the step queued last instead of a new step (two fingers at once).
    ScriptedInput& With(const InputEvent& event);

    // Steps not yet taken.
    int Pending() const { return static_cast<int>(steps_.size()); }
    void Clear() { steps_.clear(); }

    void Collect(std::vector<InputEvent>& out) override;

private:
    ScriptedInput& Add(InputEvent event);
    Vector2 LastPosition(int finger) const;

    std::deque<std::vector<InputEvent>> steps_;
    struct Finger {
        int id;
        Vector2 position;
    };
    std::vector<Finger> last_;
};

}  // namespace Engine
