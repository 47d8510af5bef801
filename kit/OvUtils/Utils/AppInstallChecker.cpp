/*
 * Asks the package manager for a package's launch intent and treats that intent as proof of
 * installation. Starting an app uses the same query, with the store page as the way out when the
 * query, the intent or the start fails.
 */
#include "kit/OvUtils/Utils/AppInstallChecker.h"

#include "engine/core/Application.h"
#include "engine/store/PackageManager.h"
#include "kit/OvUtils/Utils/StoreLinks.h"

namespace OvKit {

bool AppInstallChecker::CheckAppInstallation(const std::string& bundleId) {
    const auto query = Engine::PackageManager::Current().GetLaunchIntentForPackage(bundleId);
    return query.ok && query.intent.has_value();
}

bool AppInstallChecker::Launch(const std::string& bundleId, bool isOpenMarket) {
    const auto query = Engine::PackageManager::Current().GetLaunchIntentForPackage(bundleId);
    if (query.ok && query.intent && Engine::PackageManager::Current().StartActivity(*query.intent)) return true;
    if (isOpenMarket) OpenStore(bundleId);
    // False even when the store page was opened: the result tells only whether the app started.
    return false;
}

void AppInstallChecker::OpenStore(const std::string& bundleId) {
    // The empty id is replaced here, before the address is built, because AppPage appends whatever
    // it gets.
    Engine::Application::OpenURL(StoreLinks::AppPage(bundleId.empty() ? Engine::Application::Identifier() : bundleId));
}

void AndroidAppStarter::StartApplication(const std::string& packageName) {
    const auto query = Engine::PackageManager::Current().GetLaunchIntentForPackage(packageName);
    if (query.ok && query.intent && Engine::PackageManager::Current().StartActivity(*query.intent)) return;
    Engine::Application::OpenURL(StoreLinks::AppPage(packageName));
}

}  // namespace OvKit
