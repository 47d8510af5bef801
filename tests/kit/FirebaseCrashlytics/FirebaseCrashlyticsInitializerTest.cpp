/*
 * Holds the SDK back by switching the network off, then lets it become ready and checks that fatal
 * crash reporting is switched on at that point and not earlier. One initializer lives through the
 * wait while another is destroyed during it.
 */
#include "kit/FirebaseCrashlytics/FirebaseCrashlyticsInitializer.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/net/Network.h"
#include "kit/FirebaseInitializer/FirebaseInitializer.h"
#include "platform/AppServices/CrashReporter.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

using OvKit::FirebaseServices::FirebaseCrashlyticsInitializer;
using OvKit::FirebaseServices::FirebaseInitializer;
using Platform::AppServices::CrashReporter;

TEST(FirebaseCrashlyticsInitializer, SwitchesFatalReportingOnOnceTheSdkIsReadyEvenIfItIsGoneByThen) {
    Testing::EngineHarness engine;
    Testing::KitState kit;
    Engine::Network::SetReachabilityOverride(false);
    FirebaseInitializer::InitializeService();
    FirebaseCrashlyticsInitializer kept;
    // Built and destroyed while the SDK is still waiting, so whatever runs at readiness must not
    // depend on this object being alive.
    std::optional<FirebaseCrashlyticsInitializer> dropped{std::in_place};
    dropped.reset();
    engine.StepFrames(30);
    EXPECT_FALSE(kept.IsFirebaseCrashlyticsReady());
    EXPECT_FALSE(CrashReporter::ReportUncaughtExceptionsAsFatal());

    Engine::Network::SetReachabilityOverride(true);
    engine.StepUntil(
        10, [&] { return kept.IsFirebaseCrashlyticsReady(); }, "crash reporting on");
    EXPECT_TRUE(CrashReporter::ReportUncaughtExceptionsAsFatal());
}

}  // namespace
