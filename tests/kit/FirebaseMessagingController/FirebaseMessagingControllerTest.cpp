/*
 * Follows the messaging controller from waiting for the SDK, through its subscription, to its
 * removal. The SDK's handler counts show whether a repeated call added or removed anything, and
 * the captured log shows whether a delivered token was written out.
 */
#include "kit/FirebaseMessagingController/FirebaseMessagingController.h"

#include <gtest/gtest.h>

#include "engine/net/Network.h"
#include "kit/FirebaseInitializer/FirebaseInitializer.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using OvKit::FirebaseServices::FirebaseInitializer;
using OvKit::FirebaseServices::FirebaseMessagingController;
using Platform::AppServices::Messaging;

TEST(FirebaseMessagingController, SubscribesOnceAfterTheSdkIsReadyAndNeverLogsTheToken) {
    Testing::EngineHarness engine;
    Testing::KitState kit;
    Testing::LogCapture log;
    Engine::Network::SetReachabilityOverride(false);
    FirebaseInitializer::InitializeService();
    FirebaseMessagingController::InitializeService();
    auto& controller = *FirebaseMessagingController::instance();
    // Offline, the controller exists but has no handler registered with the SDK.
    engine.StepFrames(30);
    EXPECT_FALSE(controller.IsSubscribed());
    EXPECT_EQ(Messaging::TokenHandlerCount(), 0u);

    Engine::Network::SetReachabilityOverride(true);
    engine.StepUntil(
        10, [&] { return controller.IsSubscribed(); }, "subscribed");
    // The controller has already subscribed by itself, so this call must leave both counts at 1; a
    // second handler would process each delivery twice.
    controller.SubscribeEvents();
    EXPECT_EQ(Messaging::TokenHandlerCount(), 1u);
    EXPECT_EQ(Messaging::MessageHandlerCount(), 1u);

    Messaging::DeliverToken("push-token-0123456789");
    Messaging::DeliverMessage({"sender-1", "message-1", {{"k", "v"}}});
    // Gives the handlers a few frames to run, so that the search below covers what they log.
    engine.StepFrames(3);
    EXPECT_EQ(log.All().find("push-token-0123456789"), std::string::npos);

    controller.UnsubscribeEvents();
    // Repeating the removal must be harmless and leave both counts at 0.
    controller.UnsubscribeEvents();
    EXPECT_EQ(Messaging::TokenHandlerCount(), 0u);
    EXPECT_EQ(Messaging::MessageHandlerCount(), 0u);
}

}  // namespace
