/*
 * Delays a plug-in's answer in a routine on the current engine, then sends it to the object by
 * name. The engine is looked up when SendLater is called, so one must be running by then.
 */
#include "platform/GaidGetterPlugin/PluginAnswers.h"

#include <algorithm>

#include "engine/core/Messages.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/routines/Routine.h"

namespace Platform::GaidGetterPlugin {
namespace {

// Takes its strings by value because the coroutine must own them: SendLater has returned before
// the message goes out.
Engine::Routine Deliver(std::string objectName, std::string method, std::string argument, int frames,
                        double realSeconds) {
    for (int i = 0; i < frames; ++i) co_await Engine::NextFrame{};
    if (realSeconds > 0.0) co_await Engine::WaitForSeconds{realSeconds, Engine::Clock::Real};
    Engine::SendMessage(objectName, method, argument);
}

}  // namespace

void PluginAnswers::SendLater(std::string objectName, std::string method, std::string argument, int frames,
                              double realSeconds) {
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (!runtime) {
        Engine::Log::Warning("Identifier plug-in: no engine to answer '{}' through", method);
        return;
    }
    // A frame count of zero or less is raised to 1, so Deliver waits before it sends.
    runtime->Routines().Start(nullptr, Deliver(std::move(objectName), std::move(method), std::move(argument),
                                               std::max(frames, 1), realSeconds));
}

}  // namespace Platform::GaidGetterPlugin
