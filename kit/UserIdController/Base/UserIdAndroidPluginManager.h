#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/core/MulticastEvent.h"
#include "engine/core/Object.h"

namespace Platform::GaidGetterPlugin {
struct AndroidActivity;
}

namespace OvKit {

// The bridge to the identifier plug-in: the receiver of its answers, on a persistent object whose
// name the plug-in is given, and the place the getters ask through. Each answer raises the event
// of the same name with its text. Main thread only.
class UserIdAndroidPluginManager final : public Engine::Component, public Engine::IMessageReceiver {
public:
    using StringEvent = Engine::MulticastEvent<const std::string&>;
    class PluginCaller;

    // The receiver: the first one in the loaded scenes, else one made now on an object named
    // "UserIdAndroidPluginManager_" + its instance id and kept across scene loads.
    static UserIdAndroidPluginManager* instance();
    // The call wrapper, made when none is usable; null (and "No parent activity specified" logged)
    // when the Android player has no activity.
    static PluginCaller* getDefaultPlugin();

    // Each asks the plug-in; the answer comes later through the events. When no call wrapper can
    // be made, the error event is raised at once with "No parent activity specified".
    void PluginGetGaid();
    void PluginGetAppset();
    void PluginGetContent();

    // Transient: an identifier in value; never log it in the clear.
    void SubmitGaid(const std::string& value) { OnSubmitGaid.Invoke(value); }
    void SubmitGaidError(const std::string& errorMessage) { OnSubmitGaidError.Invoke(errorMessage); }
    void SubmitAppSetId(const std::string& value) { OnSubmitAppSetId.Invoke(value); }
    void SubmitAppSetIdError(const std::string& errorMessage) { OnSubmitAppSetIdError.Invoke(errorMessage); }
    void SubmitKindralData(const std::string& value) { OnSubmitKindralData.Invoke(value); }
    void SubmitKindralError(const std::string& value) { OnSubmitKindralError.Invoke(value); }

    bool ReceiveMessage(const std::string& method, const std::string& argument) override;

    StringEvent OnSubmitGaid;
    StringEvent OnSubmitGaidError;
    StringEvent OnSubmitAppSetId;
    StringEvent OnSubmitAppSetIdError;
    StringEvent OnSubmitKindralData;
    StringEvent OnSubmitKindralError;

private:
    static inline Engine::Handle<UserIdAndroidPluginManager> _instance;
    static inline std::unique_ptr<PluginCaller> DefaultPlugin;
};

// What every plug-in call is given: the player's activity and the receiver's object name.
class UserIdAndroidPluginManager::PluginCaller {
public:
    // activity: not null.
    explicit PluginCaller(std::shared_ptr<const Platform::GaidGetterPlugin::AndroidActivity> activity);

    // Calls the static method func ("GetGaid" or "GetAppSetId") of the plug-in's GaidGetter.
    void _callFuncGaidGetter(const std::string& func) const;
    // Calls the plug-in's ContentReader.GetValue for the rewards app's user id.
    void _callFuncContentReader() const;
    // Its receiver still exists, so answers addressed to gameobjectName arrive.
    bool IsUsable() const { return static_cast<bool>(receiver_); }

    std::shared_ptr<const Platform::GaidGetterPlugin::AndroidActivity> currentActivity;
    std::string gameobjectName;

private:
    Engine::Handle<UserIdAndroidPluginManager> receiver_;
};

}  // namespace OvKit
