#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/routines/Routine.h"
#include "kit/UserIdController/Base/IUserIdGettable.h"

namespace OvKit {

struct UserIdControllerTestAccess;

// The common state of the identifier getters: the value, whether the last ask was answered, and
// whether the value is usable.
//
// An ask that the plug-in leaves unanswered for PluginAnswerTimeoutSeconds of real time is taken
// as the getter's error answer (logged once), so that nothing waits for good on a missing or
// broken plug-in; a late answer still counts when it comes.
class UserIdBase : public IUserIdGettable {
    friend struct UserIdControllerTestAccess;

public:
    // Seconds of real time (the plug-in works off the game clock).
    static constexpr double PluginAnswerTimeoutSeconds = 10.0;
    static inline const std::string controllerName;

    ~UserIdBase() override;
    UserIdBase(const UserIdBase&) = delete;
    UserIdBase& operator=(const UserIdBase&) = delete;

    bool IsSet() const override { return isSet; }
    const std::optional<std::string>& Value() const override { return identifierValue; }
    bool IsDone() const override { return isDone; }

    // To the kit logger, which writes nothing; pass isSensitiveData for any text with an identifier.
    static void Log(const std::string& msg, bool isSensitiveData = false, bool isForce = false);

protected:
    // identifierName says in the time-out's log line which identifier is missing; never a value.
    explicit UserIdBase(std::string identifierName);

    // Marks the getter waiting and starts this ask's time-out. Call just before asking the plug-in.
    void BeginAsk();
    // The plug-in did not answer the last ask in time.
    virtual void OnNoAnswer(const std::string& error) = 0;

    std::optional<std::string> identifierValue;
    bool isDone = false;
    bool isSet = false;

private:
    static Engine::Routine AnswerTimeout(std::weak_ptr<UserIdBase*> getter, std::uint64_t ask);

    std::string identifierName_;
    // The time-out routine reaches the getter through this, so it may outlive the getter.
    std::shared_ptr<UserIdBase*> self_;
    std::uint64_t ask_ = 0;
};

}  // namespace OvKit
