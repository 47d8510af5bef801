/*
 * Connects the identifier getters with the Android plug-in, which answers by object name and
 * method name instead of by return value. A PluginGet call obtains the shared PluginCaller and
 * passes the plug-in the current activity and the receiver's object name. The answer comes back
 * through ReceiveMessage, which picks the Submit method that raises the matching event. The
 * receiver and the call wrapper are static and shared, and the wrapper is replaced when its
 * receiver has gone.
 */
#include "kit/UserIdController/Base/UserIdAndroidPluginManager.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "platform/GaidGetterPlugin/AndroidPlayer.h"
#include "platform/GaidGetterPlugin/ContentReader.h"
#include "platform/GaidGetterPlugin/GaidGetter.h"
#include "platform/GaidGetterPlugin/IIdentifierPlugin.h"

namespace OvKit {
namespace {

namespace Plugin = Platform::GaidGetterPlugin;
constexpr const char* NoActivity = "No parent activity specified";

}  // namespace

UserIdAndroidPluginManager* UserIdAndroidPluginManager::instance() {
    if (!_instance) {
        if (auto* found = Engine::FindObjectOfType<UserIdAndroidPluginManager>()) _instance = found;
    }
    if (!_instance) {
        Engine::GameObject& object = Engine::Runtime::Current().ActiveScene().CreateObject("UserIdAndroidPluginManager");
        _instance = &object.AddComponent<UserIdAndroidPluginManager>();
        // The instance id is known only once the object exists, so the final name is set second.
        // PluginCaller copies the name when it is built, so renaming the object later would leave
        // answers addressed to the old name.
        object.SetName(object.Name() + "_" + std::to_string(object.InstanceId()));
        Engine::DontDestroyOnLoad(object);
    }
    return _instance.Get();
}

UserIdAndroidPluginManager::PluginCaller* UserIdAndroidPluginManager::getDefaultPlugin() {
    // A wrapper whose receiver was destroyed still carries that object's name, so it is not
    // reused.
    if (DefaultPlugin && DefaultPlugin->IsUsable()) return DefaultPlugin.get();
    auto activity = Plugin::AndroidPlayer::currentActivity();
    if (!activity) {
        Engine::Log::Error("{}", NoActivity);
        DefaultPlugin.reset();
        return nullptr;
    }
    DefaultPlugin = std::make_unique<PluginCaller>(std::move(activity));
    return DefaultPlugin.get();
}

void UserIdAndroidPluginManager::PluginGetGaid() {
    // On failure the error event is raised before this call returns, so a getter must subscribe
    // before it asks.
    if (const PluginCaller* caller = getDefaultPlugin()) caller->_callFuncGaidGetter("GetGaid");
    else SubmitGaidError(NoActivity);
}

void UserIdAndroidPluginManager::PluginGetAppset() {
    if (const PluginCaller* caller = getDefaultPlugin()) caller->_callFuncGaidGetter("GetAppSetId");
    else SubmitAppSetIdError(NoActivity);
}

void UserIdAndroidPluginManager::PluginGetContent() {
    if (const PluginCaller* caller = getDefaultPlugin()) caller->_callFuncContentReader();
    else SubmitKindralError(NoActivity);
}

bool UserIdAndroidPluginManager::ReceiveMessage(const std::string& method, const std::string& argument) {
    using Handler = void (UserIdAndroidPluginManager::*)(const std::string&);
    // Maps the plug-in's method names to members. A new kind of answer needs a row here, or
    // ReceiveMessage returns false and no event is raised.
    static const std::pair<const char*, Handler> handlers[] = {
        {Plugin::AnswerMethod::SubmitGaid, &UserIdAndroidPluginManager::SubmitGaid},
        {Plugin::AnswerMethod::SubmitGaidError, &UserIdAndroidPluginManager::SubmitGaidError},
        {Plugin::AnswerMethod::SubmitAppSetId, &UserIdAndroidPluginManager::SubmitAppSetId},
        {Plugin::AnswerMethod::SubmitAppSetIdError, &UserIdAndroidPluginManager::SubmitAppSetIdError},
        {Plugin::AnswerMethod::SubmitKindralData, &UserIdAndroidPluginManager::SubmitKindralData},
        {Plugin::AnswerMethod::SubmitKindralError, &UserIdAndroidPluginManager::SubmitKindralError},
    };
    for (const auto& [name, handler] : handlers) {
        if (method != name) continue;
        (this->*handler)(argument);
        return true;
    }
    return false;
}

UserIdAndroidPluginManager::PluginCaller::PluginCaller(std::shared_ptr<const Plugin::AndroidActivity> activity)
    : currentActivity(std::move(activity)) {
    assert(currentActivity);
    UserIdAndroidPluginManager* receiver = _instance.Get();
    // getDefaultPlugin is static and can run before instance() has stored a receiver, so the
    // scenes are searched as well. If none is found, the name stays empty and IsUsable is false,
    // so the next getDefaultPlugin builds another wrapper.
    if (!receiver) receiver = Engine::FindObjectOfType<UserIdAndroidPluginManager>();
    if (receiver) {
        receiver_ = receiver;
        gameobjectName = receiver->gameObject().Name();
    }
}

void UserIdAndroidPluginManager::PluginCaller::_callFuncGaidGetter(const std::string& func) const {
    if (func == "GetGaid") Plugin::GaidGetter::GetGaid(*currentActivity, gameobjectName);
    else if (func == "GetAppSetId") Plugin::GaidGetter::GetAppSetId(*currentActivity, gameobjectName);
    else Engine::Log::Error("The identifier plug-in's GaidGetter has no static method '{}'", func);
}

void UserIdAndroidPluginManager::PluginCaller::_callFuncContentReader() const {
    // Nothing is returned here; the value or error is expected later as a message to
    // gameobjectName.
    Plugin::ContentReader::GetValue(*currentActivity, gameobjectName, Plugin::RewardsUserIdKey);
}

}  // namespace OvKit
