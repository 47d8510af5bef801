/*
 * Plays back a script of input, one step per Collect, where a step is the list of events for one
 * frame. The builder methods append steps and return the script for chaining; With extends the
 * last step instead. Playback consumes steps from the front and tracks finger positions as it
 * goes.
 */
#include "engine/input/ScriptedInput.h"

namespace Engine {

ScriptedInput& ScriptedInput::Add(InputEvent event) {
    steps_.push_back({event});
    return *this;
}

Vector2 ScriptedInput::LastPosition(int finger) const {
    for (const auto& f : last_)
        if (f.id == finger) return f.position;
    return {};
}

ScriptedInput& ScriptedInput::Press(Vector2 screenPosition, int finger) {
    return Add({InputEvent::Type::FingerDown, finger, screenPosition, KeyCode::None});
}

ScriptedInput& ScriptedInput::MoveTo(Vector2 screenPosition, int finger) {
    return Add({InputEvent::Type::FingerMove, finger, screenPosition, KeyCode::None});
}

ScriptedInput& ScriptedInput::Release(int finger) {
    // The position is left blank here; Collect fills it in.
    return Add({InputEvent::Type::FingerUp, finger, {}, KeyCode::None});
}

ScriptedInput& ScriptedInput::Cancel(int finger) {
    return Add({InputEvent::Type::FingerCancel, finger, {}, KeyCode::None});
}

ScriptedInput& ScriptedInput::Tap(Vector2 screenPosition, int finger) {
    // Two steps, so the press and the release fall in successive frames.
    return Press(screenPosition, finger).Release(finger);
}

ScriptedInput& ScriptedInput::KeyDown(KeyCode key) { return Add({InputEvent::Type::KeyDown, 0, {}, key}); }
ScriptedInput& ScriptedInput::KeyUp(KeyCode key) { return Add({InputEvent::Type::KeyUp, 0, {}, key}); }
ScriptedInput& ScriptedInput::Key(KeyCode key) { return KeyDown(key).KeyUp(key); }

ScriptedInput& ScriptedInput::Wait(int frames) {
    // An empty step lets a frame pass without events; zero or a negative count adds none.
    for (int i = 0; i < frames; ++i) steps_.emplace_back();
    return *this;
}

ScriptedInput& ScriptedInput::With(const InputEvent& event) {
    // Press(p).With(e) delivers both in one frame; on an empty script a step is created first.
    if (steps_.empty()) steps_.emplace_back();
    steps_.back().push_back(event);
    return *this;
}

void ScriptedInput::Collect(std::vector<InputEvent>& out) {
    if (steps_.empty()) return;
    for (InputEvent e : steps_.front()) {
        using T = InputEvent::Type;
        const bool up = e.type == T::FingerUp || e.type == T::FingerCancel;
        // A finger lifts where it last was, replacing even a position given through With. One that
        // never went down or moved gets a default Vector2.
        if (up) e.position = LastPosition(e.finger);
        if (e.type == T::FingerDown || e.type == T::FingerMove) {
            bool found = false;
            for (auto& f : last_)
                if (f.id == e.finger) {
                    f.position = e.position;
                    found = true;
                }
            if (!found) last_.push_back({e.finger, e.position});
        }
        out.push_back(e);
    }
    // Steps are used up as they play, so a finished script adds no events.
    steps_.pop_front();
}

}  // namespace Engine
