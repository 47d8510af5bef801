/*
 * Names the event that carries a shared pointer to a SceneInfo, used by SceneVariable.
 */
#pragma once

#include <memory>

#include "engine/core/BindableEvent.h"
#include "sdk/Runtime/Variables/SceneInfo.h"

namespace MorvaneSDK::Variables {

class SceneInfoEvent : public Engine::BindableEvent<std::shared_ptr<MorvaneSDK::Variables::SceneInfo>> {};

}  // namespace MorvaneSDK::Variables
