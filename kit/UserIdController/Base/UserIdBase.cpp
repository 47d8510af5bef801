/*
 * Gives an identifier getter's ask a time-out: BeginAsk marks the getter waiting and starts a
 * routine that sleeps, then calls the derived class's OnNoAnswer if no answer has set isDone by
 * then.
 */
#include "kit/UserIdController/Base/UserIdBase.h"

#include "engine/log/Log.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Logger/OvLogger.h"

namespace OvKit {

UserIdBase::UserIdBase(std::string identifierName)
    : identifierName_(std::move(identifierName)), self_(std::make_shared<UserIdBase*>(this)) {}

UserIdBase::~UserIdBase() = default;

void UserIdBase::Log(const std::string& msg, bool isSensitiveData, bool isForce) {
    OvLogger::Log("UserIdGetter " + controllerName + ": " + msg, isSensitiveData, isForce);
}

void UserIdBase::BeginAsk() {
    isDone = false;
    Coroutines::StartCoroutine(AnswerTimeout(self_, ++ask_));
}

Engine::Routine UserIdBase::AnswerTimeout(std::weak_ptr<UserIdBase*> getter, std::uint64_t ask) {
    co_await Engine::WaitForSeconds{PluginAnswerTimeoutSeconds, Engine::Clock::Real};
    const std::shared_ptr<UserIdBase*> alive = getter.lock();
    if (!alive) co_return;
    UserIdBase& self = **alive;
    // A newer ask has raised ask_ and has a routine of its own: with asks 1 and 2 under way, the
    // first routine sees 2 != 1 and leaves.
    if (self.ask_ != ask || self.isDone) co_return;
    Engine::Log::Warning("UserIdGetter: the identifier plug-in gave no {} within {} s; going on without an answer",
                         self.identifierName_, PluginAnswerTimeoutSeconds);
    self.OnNoAnswer("no answer from the identifier plug-in");
}

}  // namespace OvKit
