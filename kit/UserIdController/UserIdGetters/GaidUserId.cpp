/*
 * Fetches the advertising id: the constructor subscribes to the bridge's value and error events,
 * Retrieve asks, and the handler that runs settles the ask. The value is kept as it came, without
 * a validity or consent test; the controller applies both when it hands the id out.
 */
#include "kit/UserIdController/UserIdGetters/GaidUserId.h"

#include "kit/UserIdController/Base/UserIdAndroidPluginManager.h"

namespace OvKit {
namespace {
using Handler = UserIdAndroidPluginManager::StringEvent::Callback;
}

GaidUserId::GaidUserId() : UserIdBase("advertising id"), bridge_(UserIdAndroidPluginManager::instance()) {
    bridge_->OnSubmitGaid.Add(Handler::Bind<&GaidUserId::SubmitGaid>(this));
    bridge_->OnSubmitGaidError.Add(Handler::Bind<&GaidUserId::SubmitGaidError>(this));
}

GaidUserId::~GaidUserId() { Dispose(); }

void GaidUserId::Dispose() {
    UserIdAndroidPluginManager* bridge = bridge_.Get();
    bridge_.Reset();
    if (!bridge) return;
    bridge->OnSubmitGaid.Remove(Handler::Bind<&GaidUserId::SubmitGaid>(this));
    bridge->OnSubmitGaidError.Remove(Handler::Bind<&GaidUserId::SubmitGaidError>(this));
}

void GaidUserId::Retrieve() {
    if (isSet) return;
    // Comes before the plug-in call, since an answer arriving during that call would otherwise
    // have its isDone set back to false.
    BeginAsk();
    if (UserIdAndroidPluginManager* bridge = bridge_.Get()) bridge->PluginGetGaid();
}

void GaidUserId::SubmitGaid(const std::string& value) {
    Log("Retrieved GAID: " + value, true);
    identifierValue = value;
    isDone = true;
    isSet = true;
}

void GaidUserId::SubmitGaidError(const std::string& errorMessage) {
    Log("Error retrieving gaid: " + errorMessage);
    isDone = true;
    isSet = false;
}

}  // namespace OvKit
