/*
 * Asks the current runtime's scenes to load the scene the caller names.
 */
#include "sdk/Runtime/Actions/LoadSceneByName.h"

#include "engine/core/Runtime.h"

namespace MorvaneSDK::Actions {

void LoadSceneByName::Do(const std::string& sceneName) { Engine::Runtime::Current().Scenes().LoadScene(sceneName); }

}  // namespace MorvaneSDK::Actions
