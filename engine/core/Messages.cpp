/*
 * Delivers a text message by object name: finds the target, lists its receivers as handles, then
 * calls each one still alive. The whole delivery counts as a hook, which puts off deletions that
 * handlers ask for. The result tells whether a receiver took the message.
 */
#include "engine/core/Messages.h"

#include <exception>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

GameObject* FindActiveObject(const Runtime& runtime, const std::string& name) {
    // The search goes through components, so the match is the object whose component comes first
    // in the runtime's list. Entries are null where a component has been unlisted.
    for (Component* c : runtime.AllComponents()) {
        if (!c || c->IsDestroying()) continue;
        GameObject& object = c->gameObject();
        if (!object.IsDestroying() && object.ActiveInHierarchy() && object.Name() == name) return &object;
    }
    return nullptr;
}

}  // namespace

bool SendMessage(const std::string& objectName, const std::string& method, const std::string& argument) {
    Runtime* runtime = Runtime::TryCurrent();
    GameObject* target = runtime ? FindActiveObject(*runtime, objectName) : nullptr;
    if (!target) {
        Log::Warning("Message '{}' not delivered: no active object named '{}'", method, objectName);
        return false;
    }
    // Handlers may add or destroy components: walk the receivers present now, by handle.
    std::vector<Handle<Component>> receivers;
    for (const auto& c : target->Components())
        if (dynamic_cast<IMessageReceiver*>(c.get())) receivers.emplace_back(c.get());

    struct HookScope {
        Runtime& runtime;
        explicit HookScope(Runtime& r) : runtime(r) { runtime.EnterHook(); }
        ~HookScope() { runtime.ExitHook(); }
    } scope(*runtime);

    bool taken = false;
    for (const Handle<Component>& handle : receivers) {
        Component* component = handle.Get();
        // An earlier handler may have destroyed this one; until the flush it still resolves but is
        // marked.
        if (!component || component->IsDestroying()) continue;
        try {
            // The call stands left of the ||, so it is made even when an earlier receiver has
            // taken the message.
            taken = dynamic_cast<IMessageReceiver*>(component)->ReceiveMessage(method, argument) || taken;
        } catch (const std::exception& e) {
            // A throwing handler did exist, so it counts as taken and the "no receiver" warning
            // does not follow the error.
            taken = true;
            Log::Error("Message '{}' to '{}' failed: {}", method, objectName, e.what());
        } catch (...) {
            taken = true;
            Log::Error("Message '{}' to '{}' failed", method, objectName);
        }
    }
    if (!taken) Log::Warning("Message '{}' not delivered: '{}' has no receiver for it", method, objectName);
    return taken;
}

}  // namespace Engine
