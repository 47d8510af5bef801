#pragma once

#include <span>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace Engine {

class InputSource;

// The frame's input, sampled once at the start of every frame (InputSystem's BeginFrame) so
// that every component sees the same values. Positions are screen pixels in the screen's
// logical resolution with the origin at the bottom left, y up (the SDL host converts from
// SDL's top-left window pixels).
//
// The primary pointer is the first finger that went down while none was (the mouse is finger
// 0 on desktop). Pressed, held and released:
//   frame of the press:   GetMouseButtonDown(0) and GetMouseButton(0) true
//   frames while down:    GetMouseButton(0) true
//   frame of the release: GetMouseButtonUp(0) true, GetMouseButton(0) false
// A press and a release that arrive within one frame are split over two frames, so neither is
// lost. Touches list the fingers down in this frame, and on its last frame a lifted finger
// with phase Ended.
class Input {
public:
    // Only button 0 (the primary pointer) exists; other buttons read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // The primary pointer's position, or where the mouse last was; z is 0.
    static Vector3 MousePosition();

    static int TouchCount();
    // The touch at an index below TouchCount(); a default touch (logged) otherwise.
    static Touch GetTouch(int index);
    static std::span<const Touch> Touches();
    // Off: only the first finger down is seen; further fingers are ignored until it lifts.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Engine use: applies the events of one frame (the InputSystem calls it). Events that
    // would undo a change made earlier in the same sample stay in pending for the next one.
    static void Sample(std::vector<InputEvent>& pending);
    // Forgets everything (the input system going away).
    static void Reset();
};

}  // namespace Engine
