/*
 * Answers dependency checks from a scripted queue and creates the default application object on
 * demand. A check takes its answer at once but completes its task later, through the main thread
 * queue. The script, the check counter and the instance are shared by the whole process.
 */
#include "platform/AppServices/AppServicesApp.h"

#include <deque>

#include "engine/core/MainThreadQueue.h"

namespace Platform::AppServices {
namespace {

std::deque<AppServicesApp::DependencyAnswer>& Script() {
    static std::deque<AppServicesApp::DependencyAnswer> script;
    return script;
}

int checks = 0;
AppServicesApp* defaultInstance = nullptr;

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new enumerator is left out of the switch.
    return "UnavailableOther";
}

Task<DependencyStatus> AppServicesApp::CheckAndFixDependenciesAsync() {
    ++checks;
    DependencyAnswer answer = DependencyAnswer::Status(DependencyStatus::Available);
    // The answer is taken when the check starts, so overlapping checks get theirs in starting
    // order. With two answers scripted, a third check gets Available.
    if (!Script().empty()) {
        answer = std::move(Script().front());
        Script().pop_front();
    }
    TaskCompletionSource<DependencyStatus> source;
    Task<DependencyStatus> task = source.GetTask();
    // Posted rather than completed here, so the caller holds the task before it ends.
    Engine::MainThreadQueue::Post([source, answer]() mutable {
        if (answer.status)
            source.SetResult(*answer.status);
        else
            source.SetError(answer.error.empty() ? "dependency check failed" : answer.error);
    });
    return task;
}

AppServicesApp& AppServicesApp::DefaultInstance() {
    if (!defaultInstance) defaultInstance = new AppServicesApp();  // lives for the process
    return *defaultInstance;
}

bool AppServicesApp::HasDefaultInstance() { return defaultInstance != nullptr; }

void AppServicesApp::ScriptDependencyChecks(std::vector<DependencyAnswer> answers) {
    // Replaces whatever was left of an earlier script; an empty list brings back Available for
    // every later check.
    Script().assign(std::make_move_iterator(answers.begin()), std::make_move_iterator(answers.end()));
}

int AppServicesApp::DependencyCheckCount() { return checks; }

}  // namespace Platform::AppServices
