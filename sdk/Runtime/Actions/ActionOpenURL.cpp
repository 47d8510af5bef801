/*
 * Passes the component's url as it stands to the engine's opener.
 */
#include "sdk/Runtime/Actions/ActionOpenURL.h"

#include "engine/core/Application.h"

namespace MorvaneSDK::Actions {

void ActionOpenURL::Do() { Engine::Application::OpenURL(url); }

}  // namespace MorvaneSDK::Actions
