/*
 * Checks how the kit decides whether an app is installed, starts it, or falls back to its store
 * page. A desktop package manager takes the place of the platform's one; tests fill its installed
 * set or make its queries and starts fail. Results are read from its list of started apps and from
 * the URLs the application opened.
 */
#include "kit/OvUtils/Utils/AppInstallChecker.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/store/DesktopPackageManager.h"
#include "engine/store/PackageManager.h"
#include "kit/OvUtils/Utils/StoreLinks.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

using OvKit::AppInstallChecker;

class AppInstallCheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto made = std::make_unique<Engine::DesktopPackageManager>();
        // The raw pointer is taken before ownership moves to PackageManager; it lets tests script
        // the object and stays usable only while that object remains set.
        packages = made.get();
        Engine::PackageManager::Set(std::move(made));
    }
    Testing::EngineHarness engine;
    Testing::KitState kit;
    Engine::DesktopPackageManager* packages = nullptr;
};

TEST_F(AppInstallCheckerTest, InstalledAppsLaunchOthersOpenTheStoreOnlyWhenAsked) {
    packages->installed.insert("com.rewards.app");
    EXPECT_TRUE(AppInstallChecker::CheckAppInstallation("com.rewards.app"));
    EXPECT_FALSE(AppInstallChecker::CheckAppInstallation("com.other.app"));

    EXPECT_TRUE(AppInstallChecker::Launch("com.rewards.app", true));
    EXPECT_EQ(packages->Started(), (std::vector<std::string>{"com.rewards.app"}));

    // With the flag false a missing app opens nothing; the same call with true adds the one URL
    // counted below. Both return false, since opening the store is not a launch.
    EXPECT_FALSE(AppInstallChecker::Launch("com.other.app", false));
    EXPECT_TRUE(Engine::Application::OpenedUrls().empty());
    EXPECT_FALSE(AppInstallChecker::Launch("com.other.app", true));
    ASSERT_EQ(Engine::Application::OpenedUrls().size(), 1u);
    EXPECT_EQ(Engine::Application::OpenedUrls()[0], OvKit::StoreLinks::AppPage("com.other.app"));
    EXPECT_NE(Engine::Application::OpenedUrls()[0].find("https://"), std::string::npos);
}

TEST_F(AppInstallCheckerTest, AFailingPackageManagerReadsAsNotInstalled) {
    packages->installed.insert("com.rewards.app");
    // The app is in the installed set, so the false answer below comes from the failed query
    // alone.
    packages->failQueries = true;
    EXPECT_FALSE(AppInstallChecker::CheckAppInstallation("com.rewards.app"));
    packages->failQueries = false;
    packages->failStarts = true;
    EXPECT_FALSE(AppInstallChecker::Launch("com.rewards.app", true));
    OvKit::AndroidAppStarter::StartApplication("com.rewards.app");
    AppInstallChecker::OpenStore("");
    const auto& opened = Engine::Application::OpenedUrls();
    // Launch and StartApplication each fail to start the app and open its page, giving entries 0
    // and 1. OpenStore, given no package name, adds entry 2, the page of the running application.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[1], OvKit::StoreLinks::AppPage("com.rewards.app"));
    EXPECT_EQ(opened[2], OvKit::StoreLinks::AppPage(Engine::Application::Identifier()));
}

}  // namespace
