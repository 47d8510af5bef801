/*
 * Defines a variable that shares ownership of its sprite through a shared pointer, announced
 * through SpriteEvent.
 */
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "sdk/Runtime/Variables/BaseVariable.h"
#include "sdk/Runtime/Variables/SpriteEvent.h"

namespace MorvaneSDK::Variables {

class SpriteVariable : public BaseVariable<std::shared_ptr<Engine::Sprite>, SpriteEvent> {};

}  // namespace MorvaneSDK::Variables
