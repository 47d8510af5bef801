/*
 * Names the bindable event that carries a shared pointer to a sprite.
 */
#pragma once

#include <memory>

#include "engine/core/BindableEvent.h"
#include "engine/render/Sprite.h"

namespace MorvaneSDK::Variables {

class SpriteEvent : public Engine::BindableEvent<std::shared_ptr<Engine::Sprite>> {};

}  // namespace MorvaneSDK::Variables
