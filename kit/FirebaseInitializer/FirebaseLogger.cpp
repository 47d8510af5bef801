/*
 * Turns a map of texts into an analytics event. Name and map are moved into the queued action, so
 * they outlive the call however long the SDK takes; an empty map gives an event without
 * parameters.
 */
#include "kit/FirebaseInitializer/FirebaseLogger.h"

#include <vector>

#include "kit/FirebaseInitializer/FirebaseInitializer.h"
#include "platform/AppServices/Analytics.h"

void FirebaseLogger::SubmitCustomStats(std::map<std::string, std::string> stats, std::string pname) {
    OvKit::FirebaseServices::FirebaseInitializer::ExecuteOnReady([stats = std::move(stats), pname = std::move(pname)] {
        std::vector<Platform::AppServices::Parameter> parameters;
        parameters.reserve(stats.size());
        for (const auto& [name, value] : stats) parameters.push_back({name, value});
        Platform::AppServices::Analytics::LogEvent(pname, parameters);
    });
}
