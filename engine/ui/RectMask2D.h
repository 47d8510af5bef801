#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Clips the drawing of every element at and below its object to its rectangle (the
// rectangle's bounding box when rotated), and keeps the pointer from hitting their parts
// outside it. Masks nest by intersection.
class RectMask2D : public Component {};

}  // namespace Engine
