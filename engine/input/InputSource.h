#pragma once

#include <vector>

#include "engine/input/InputEvent.h"

namespace Engine {

// Where the frame's input comes from (the window's event queue, a script, a bot).
class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends the events that belong to the frame being sampled now.
    virtual void Collect(std::vector<InputEvent>& out) = 0;
};

}  // namespace Engine
