#pragma once

#include <string>

namespace OvKit {

// Other installed apps, through the platform's package manager.
class AppInstallChecker {
public:
    // The package manager has a launch intent for the package; false on any failure.
    static bool CheckAppInstallation(const std::string& bundleId);
    // Starts the installed app (true), else, when isOpenMarket, opens its store page (false).
    static bool Launch(const std::string& bundleId, bool isOpenMarket);
    // The app's store page; the application's own one when bundleId is empty.
    static void OpenStore(const std::string& bundleId);
};

class AndroidAppStarter {
public:
    // Starts the package's launch intent, or opens its store page when there is none or a call fails.
    static void StartApplication(const std::string& packageName);
};

}  // namespace OvKit
