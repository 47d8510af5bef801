/*
 * Answers package queries from a settable list and records launches, with switches that force
 * either call to fail.
 */
#include "engine/store/DesktopPackageManager.h"

namespace Engine {

IPackageManager::IntentQuery DesktopPackageManager::GetLaunchIntentForPackage(const std::string& packageName) {
    IntentQuery query;
    if (failQueries) {
        query.ok = false;
        query.error = "the package manager is not available";
        return query;
    }
    // A package that is not installed still gives ok = true with no intent, which keeps "absent"
    // apart from "query failed".
    if (installed.count(packageName)) query.intent = LaunchIntent{packageName};
    return query;
}

bool DesktopPackageManager::StartActivity(const LaunchIntent& intent) {
    if (failStarts) return false;
    started_.push_back(intent.packageName);
    return true;
}

}  // namespace Engine
