/*
 * Gets the App Set ID through the plug-in bridge: the constructor subscribes two handlers,
 * Retrieve sends the ask, and one of the handlers, or the time-out by way of OnNoAnswer, ends it
 * by setting isDone. The flag isSet then decides whether a later Retrieve asks again.
 */
#include "kit/UserIdController/UserIdGetters/AppsetUserId.h"

#include "kit/UserIdController/Base/UserIdAndroidPluginManager.h"

namespace OvKit {
namespace {
using Handler = UserIdAndroidPluginManager::StringEvent::Callback;
}

AppsetUserId::AppsetUserId() : UserIdBase("App Set ID"), bridge_(UserIdAndroidPluginManager::instance()) {
    bridge_->OnSubmitAppSetId.Add(Handler::Bind<&AppsetUserId::SubmitAppSetId>(this));
    bridge_->OnSubmitAppSetIdError.Add(Handler::Bind<&AppsetUserId::SubmitAppSetIdError>(this));
}

AppsetUserId::~AppsetUserId() { Dispose(); }

void AppsetUserId::Dispose() {
    UserIdAndroidPluginManager* bridge = bridge_.Get();
    // Emptying the handle makes a second Dispose stop at the null test, as when the destructor
    // runs after an explicit Dispose.
    bridge_.Reset();
    if (!bridge) return;
    bridge->OnSubmitAppSetId.Remove(Handler::Bind<&AppsetUserId::SubmitAppSetId>(this));
    bridge->OnSubmitAppSetIdError.Remove(Handler::Bind<&AppsetUserId::SubmitAppSetIdError>(this));
}

void AppsetUserId::Retrieve() {
    if (isSet) return;
    BeginAsk();
    if (UserIdAndroidPluginManager* bridge = bridge_.Get()) bridge->PluginGetAppset();
}

void AppsetUserId::SubmitAppSetId(const std::string& value) {
    Log("Retrieved AppSetId: " + value, true);
    identifierValue = value;
    isDone = true;
    isSet = true;
}

void AppsetUserId::SubmitAppSetIdError(const std::string& errorMessage) {
    Log("Error: retrieving AppSetId: " + errorMessage);
    isDone = true;
    isSet = false;
}

}  // namespace OvKit
