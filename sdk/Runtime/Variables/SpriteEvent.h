#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Variables {

class SpriteEvent : public Engine::BindableEvent<std::shared_ptr<Engine::Sprite>> {};

}  // namespace MorvaneSDK::Variables
