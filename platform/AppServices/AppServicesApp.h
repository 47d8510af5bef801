#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/AppServices/DependencyStatus.h"
#include "platform/AppServices/Task.h"

namespace Platform::AppServices {

// The app-services SDK's application object and its dependency check. Main thread only.
class AppServicesApp {
public:
    // One answer of the dependency check: a status, or a task that ends in error.
    struct DependencyAnswer {
        std::optional<DependencyStatus> status;
        std::string error;

        static DependencyAnswer Status(DependencyStatus s) { return {s, {}}; }
        static DependencyAnswer Error(std::string e) { return {std::nullopt, std::move(e)}; }
    };

    // Ends on the main thread on the next frame. The desktop SDK always has its dependencies, so
    // the answer is Available unless a script says otherwise.
    static Task<DependencyStatus> CheckAndFixDependenciesAsync();

    // Made on the first call; lives for the process.
    static AppServicesApp& DefaultInstance();
    static bool HasDefaultInstance();
    const std::string& Name() const { return name_; }

    // Test script: each later check takes the next answer; when none is left the answer is Available.
    static void ScriptDependencyChecks(std::vector<DependencyAnswer> answers);
    // Checks started in this process.
    static int DependencyCheckCount();

private:
    AppServicesApp() = default;
    std::string name_ = "[DEFAULT]";
};

}  // namespace Platform::AppServices
