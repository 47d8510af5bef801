/*
 * Turns a stream of raw events into one stable picture of the frame, held in a single static state
 * that the getters read. Sample first retires what belonged to the previous frame, then feeds
 * pending events to Apply in order, and finally rebuilds the touch list from the fingers. Apply
 * refuses an event that would hide an earlier change of the same sample; that event and those
 * behind it wait for the next Sample. Fingers, the primary pointer and keys are tracked separately
 * but share this one queue.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>

#include "engine/log/Log.h"

namespace Engine {
namespace {

// A finger stays listed for the sample in which it lifts, with down false and ended true, so that
// its last touch can be reported. began and ended hold for one sample and are never both set,
// because Apply refuses to lift a finger that has just begun.
struct Finger {
    int id = 0;
    Vector2 position;
    Vector2 previous;
    bool down = true;
    bool began = false;
    bool ended = false;
    bool canceled = false;
};

struct InputState {
    std::vector<Finger> fingers;  // in order of going down
    std::vector<int> ignored;     // fingers refused while multi-touch is off
    std::vector<Touch> touches;
    // Finger id of the primary pointer, or -1 when there is none.
    int primary = -1;
    bool primaryDown = false;
    bool primaryPressed = false;
    bool primaryReleased = false;
    Vector2 mousePosition;
    bool multiTouch = true;
    std::array<bool, KeyCodeCount> keys{};
    // keysDown and keysUp mark changes made in the current sample, while keys holds the lasting
    // state.
    std::array<bool, KeyCodeCount> keysDown{};
    std::array<bool, KeyCodeCount> keysUp{};
};

InputState& State() {
    static InputState state;
    return state;
}

Finger* FindFinger(InputState& s, int id) {
    for (auto& f : s.fingers)
        if (f.id == id) return &f;
    return nullptr;
}

bool IsIgnored(const InputState& s, int id) {
    return std::find(s.ignored.begin(), s.ignored.end(), id) != s.ignored.end();
}

// KeyCode::None and values out of range give -1, so callers must test the result before indexing
// the key arrays.
int KeyIndex(KeyCode key) {
    const int k = static_cast<int>(key);
    return k > 0 && k < KeyCodeCount ? k : -1;
}

bool AnyFingerDown(const InputState& s) {
    return std::any_of(s.fingers.begin(), s.fingers.end(), [](const Finger& f) { return f.down; });
}

// Applies one event; false when it would undo a change made earlier in this sample.
bool Apply(InputState& s, const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::FingerDown: {
            if (IsIgnored(s, e.finger)) return true;
            if (Finger* f = FindFinger(s, e.finger)) {
                // The id still belongs to a finger lifted in this sample. The next Sample erases
                // that entry, and the new press can then begin.
                if (f->ended) return false;
                return true;  // already down
            }
            // With no finger left down, a new press waits a frame, so that it does not share one
            // with the primary's release.
            if (s.primaryReleased && !AnyFingerDown(s)) return false;
            if (!s.multiTouch && AnyFingerDown(s)) {
                // Remembering the id keeps the finger's later moves out too, until its own up or
                // cancel removes it from the list.
                s.ignored.push_back(e.finger);
                return true;
            }
            Finger f;
            f.id = e.finger;
            f.position = f.previous = e.position;
            f.began = true;
            s.fingers.push_back(f);
            if (s.primary < 0) {
                s.primary = e.finger;
                s.primaryDown = true;
                s.primaryPressed = true;
                s.mousePosition = e.position;
            }
            return true;
        }
        case T::FingerMove: {
            if (IsIgnored(s, e.finger)) return true;
            if (Finger* f = FindFinger(s, e.finger); f && f->down) {
                f->position = e.position;
                if (f->id == s.primary) s.mousePosition = e.position;
            } else if (s.primary < 0 && e.finger == 0) {
                s.mousePosition = e.position;  // a hovering mouse
            }
            return true;
        }
        case T::FingerUp:
        case T::FingerCancel: {
            if (IsIgnored(s, e.finger)) {
                s.ignored.erase(std::find(s.ignored.begin(), s.ignored.end(), e.finger));
                return true;
            }
            Finger* f = FindFinger(s, e.finger);
            if (!f || !f->down) return true;
            // Splits a quick tap: with down and up both pending, the first Sample applies the down
            // and stops here, reporting Began; the next clears began, applies the up and reports
            // Ended.
            if (f->began) return false;
            f->down = false;
            f->ended = true;
            f->canceled = e.type == T::FingerCancel;
            f->position = e.position;
            if (f->id == s.primary) {
                s.mousePosition = e.position;
                s.primaryDown = false;
                s.primaryReleased = true;
                // Fingers still down do not take over as primary; that takes a new FingerDown.
                s.primary = -1;
            }
            return true;
        }
        case T::KeyDown: {
            const int k = KeyIndex(e.key);
            if (k < 0) return true;
            if (s.keysUp[k]) return false;
            // A repeated KeyDown for a held key changes nothing, so GetKeyDown is true for the
            // first one only.
            if (!s.keys[k]) s.keys[k] = s.keysDown[k] = true;
            return true;
        }
        case T::KeyUp: {
            const int k = KeyIndex(e.key);
            if (k < 0) return true;
            if (s.keysDown[k]) return false;
            if (s.keys[k]) {
                s.keys[k] = false;
                s.keysUp[k] = true;
            }
            return true;
        }
    }
    return true;
}

}  // namespace

bool Input::GetMouseButton(int button) { return button == 0 && State().primaryDown; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && State().primaryPressed; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State().primaryReleased; }
Vector3 Input::MousePosition() { return Vector3(State().mousePosition); }

int Input::TouchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Warning("Input::GetTouch({}) with {} touches", index, touches.size());
        return {};
    }
    return touches[static_cast<std::size_t>(index)];
}

// The view points into the shared state: the next Sample or Reset invalidates it, so copy touches
// that must last longer.
std::span<const Touch> Input::Touches() { return State().touches; }
bool Input::MultiTouchEnabled() { return State().multiTouch; }
// Fingers already down are unaffected until the next Sample, which trims them to one when this is
// off.
void Input::SetMultiTouchEnabled(bool enabled) { State().multiTouch = enabled; }

bool Input::GetKey(KeyCode key) {
    const int k = KeyIndex(key);
    return k >= 0 && State().keys[k];
}
bool Input::GetKeyDown(KeyCode key) {
    const int k = KeyIndex(key);
    return k >= 0 && State().keysDown[k];
}
bool Input::GetKeyUp(KeyCode key) {
    const int k = KeyIndex(key);
    return k >= 0 && State().keysUp[k];
}

void Input::Sample(std::vector<InputEvent>& pending) {
    InputState& s = State();
    // Fingers lifted in the previous frame leave; the rest start the frame where they were.
    std::erase_if(s.fingers, [](const Finger& f) { return f.ended; });
    for (auto& f : s.fingers) {
        f.previous = f.position;
        f.began = false;
    }
    // Multi-touch was switched off with several fingers down: the one that went down first stays,
    // the others are ignored until they lift. Lifted fingers must be erased before this, or one
    // could take the kept place.
    if (!s.multiTouch && s.fingers.size() > 1) {
        for (std::size_t i = 1; i < s.fingers.size(); ++i) s.ignored.push_back(s.fingers[i].id);
        s.fingers.resize(1);
    }
    s.primaryPressed = s.primaryReleased = false;
    s.keysDown.fill(false);
    s.keysUp.fill(false);

    std::size_t applied = 0;
    while (applied < pending.size() && Apply(s, pending[applied])) ++applied;
    // Stopping at the first refused event, even if later ones concern other fingers or keys,
    // preserves the order of arrival.
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(applied));

    s.touches.clear();
    for (const auto& f : s.fingers) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        // A finger that goes down at x 10 and moves to 14 within one sample reports position 14
        // with no delta.
        t.deltaPosition = f.began ? Vector2{} : f.position - f.previous;
        if (f.began) t.phase = TouchPhase::Began;
        else if (f.ended) t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        else if (f.position != f.previous) t.phase = TouchPhase::Moved;
        else t.phase = TouchPhase::Stationary;
        s.touches.push_back(t);
    }
}

// Also turns multi-touch back on, the default of a fresh state.
void Input::Reset() { State() = InputState{}; }

}  // namespace Engine
