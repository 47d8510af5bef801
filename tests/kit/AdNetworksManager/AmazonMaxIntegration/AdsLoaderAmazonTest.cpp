/*
 * Checks how AdsLoaderAmazon puts a header bidding request before a mediation load and hands the
 * outcome on. The loader sends a bid request for its slot, waits for an answer, a failure or the
 * timeout, stores the response or the error as a local extra parameter of the ad unit, and only
 * then creates the banner or loads the video ad. Both SDKs are played by recording fakes, so the
 * tests can look at the bid request, at the gap before the answer and at the mediation call that
 * follows. The engine has to be stepped for an answer to come through.
 */
#include <any>
#include <string>

#include <gtest/gtest.h>

#include "kit/AdNetworksManager/AmazonMaxIntegration/AdsLoaderAmazon.h"
#include "kit/AdNetworksManager/AmazonMaxIntegration/AmazonIntergator.h"
#include "platform/AdMediation/MediationSdk.h"
#include "platform/AdMediation/ScriptedMediationSdk.h"
#include "platform/HeaderBidding/HeaderBiddingSdk.h"
#include "platform/HeaderBidding/RecordingHeaderBiddingSdk.h"
#include "tests/kit/OvUtils/RemoteValues/ScriptedRemoteSource.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

using namespace OvKit::AdNetworks;
using Platform::AdMediation::BannerPosition;
using Platform::AdMediation::MediationSdk;
using Platform::AdMediation::ScriptedMediationSdk;
using Platform::HeaderBidding::BidError;
using Platform::HeaderBidding::BidErrorCode;
using Platform::HeaderBidding::BidKind;
using Platform::HeaderBidding::BidResponse;
using Platform::HeaderBidding::HeaderBiddingSdk;
using Platform::HeaderBidding::RecordingHeaderBiddingSdk;
using Format = ScriptedMediationSdk::Format;

class AdsLoaderAmazonFixture : public ::testing::Test {
protected:
    // The members, loader included, are already built when this body runs, so the loader is
    // constructed before the fakes are in place and the tests use it only afterwards.
    AdsLoaderAmazonFixture() {
        MediationSdk::Use(&mediation);
        HeaderBiddingSdk::Use(&bidding);
    }
    // Runs before the members are destroyed, so neither SDK facade is left pointing at a dead fake
    // for the next test.
    ~AdsLoaderAmazonFixture() override {
        MediationSdk::Use(nullptr);
        HeaderBiddingSdk::Use(nullptr);
    }

    Testing::EngineHarness engine;
    Testing::KitState kit;
    Testing::ScriptedRemoteSource remote;
    ScriptedMediationSdk mediation;
    RecordingHeaderBiddingSdk bidding;
    AdsLoaderAmazon loader{"slot-banner", "slot-inter", "slot-rewarded"};
};

TEST_F(AdsLoaderAmazonFixture, BannerIsCreatedAfterItsPreBidWithTheRemoteSizeAndTheResponse) {
    // Only the height is set remotely; the width of 320 checked below comes from the loader
    // itself.
    remote.Fetch({{"amazon_banner_height", "90"}});
    loader.CreateBanner("ban-1", BannerPosition::BottomCenter);
    ASSERT_EQ(bidding.Requests().size(), 1u);
    const auto& request = bidding.Requests()[0].request;
    EXPECT_EQ(request.kind, BidKind::Banner);
    EXPECT_EQ(request.width, 320);
    EXPECT_EQ(request.height, 90);
    EXPECT_EQ(request.slotId, "slot-banner");
    EXPECT_EQ(mediation.Banner("ban-1"), nullptr) << "creation waits for the pre-bid";
    engine.StepFrames(2);
    ASSERT_NE(mediation.Banner("ban-1"), nullptr);
    EXPECT_EQ(mediation.Banner("ban-1")->position, BannerPosition::BottomCenter);
    EXPECT_EQ(mediation.Banner("ban-1")->width, 320.0f);
    ASSERT_TRUE(mediation.Banner("ban-1")->backgroundColor);
    // Alpha 1 with red 0 checks that the background is opaque, which a default transparent colour
    // would fail.
    EXPECT_EQ(mediation.Banner("ban-1")->backgroundColor->a, 1.0f);
    EXPECT_EQ(mediation.Banner("ban-1")->backgroundColor->r, 0.0f);
    const std::any& extra = mediation.LocalExtra(Format::Banner, "ban-1", "amazon_ad_response");
    ASSERT_TRUE(extra.has_value());
    // The extra travels as std::any, so the cast also checks that the response object itself was
    // stored; another type would throw.
    EXPECT_EQ(std::any_cast<BidResponse>(extra).slotId, "slot-banner");
}

TEST_F(AdsLoaderAmazonFixture, FailedBannerPreBidStillCreatesTheBannerWithTheError) {
    // A failed bid must not cost the banner: it is created all the same, with the error under its
    // own key and no response beside it.
    bidding.ScriptAnswer(RecordingHeaderBiddingSdk::Answer::Fail);
    loader.CreateBanner("ban-1", BannerPosition::TopCenter);
    engine.StepFrames(2);
    ASSERT_NE(mediation.Banner("ban-1"), nullptr);
    EXPECT_TRUE(mediation.LocalExtra(Format::Banner, "ban-1", "amazon_ad_error").has_value());
    EXPECT_FALSE(mediation.LocalExtra(Format::Banner, "ban-1", "amazon_ad_response").has_value());
}

TEST_F(AdsLoaderAmazonFixture, OnlyTheFirstVideoLoadOfEachKindCarriesAPreBid) {
    // Rewarded sizes come from remote values, while the interstitial has none set here and falls
    // back to 320 by 480.
    remote.Fetch({{"amazon_rewarded_width", "300"}, {"amazon_rewarded_height", "250"}});
    loader.LoadInterstitial("inter-1");
    loader.LoadRewardedAd("rew-1");
    ASSERT_EQ(bidding.Requests().size(), 2u);
    EXPECT_EQ(bidding.Requests()[0].request.kind, BidKind::Video);
    EXPECT_EQ(bidding.Requests()[0].request.width, 320);
    EXPECT_EQ(bidding.Requests()[0].request.height, 480);
    EXPECT_EQ(bidding.Requests()[0].request.slotId, "slot-inter");
    EXPECT_EQ(bidding.Requests()[1].request.width, 300);
    EXPECT_EQ(bidding.Requests()[1].request.height, 250);
    EXPECT_EQ(bidding.Requests()[1].request.slotId, "slot-rewarded");
    // The request is out but its answer has not been handled yet, so nothing may have been loaded.
    EXPECT_EQ(mediation.LoadCount(Format::Interstitial, "inter-1"), 0);
    engine.StepFrames(2);
    EXPECT_EQ(mediation.LoadCount(Format::Interstitial, "inter-1"), 1);
    EXPECT_EQ(mediation.LoadCount(Format::Rewarded, "rew-1"), 1);
    EXPECT_TRUE(mediation.LocalExtra(Format::Interstitial, "inter-1", "amazon_ad_response").has_value());
    EXPECT_TRUE(mediation.LocalExtra(Format::Rewarded, "rew-1", "amazon_ad_response").has_value());

    // Taken after the first loads, so an equal count at the end shows that a later load sets no
    // extra again.
    const int extrasBefore = mediation.CountOf("SetInterstitialLocalExtraParameter");
    loader.LoadInterstitial("inter-1");
    loader.LoadRewardedAd("rew-1");
    // Still two requests after four loads, one for each kind.
    EXPECT_EQ(bidding.Requests().size(), 2u);
    EXPECT_EQ(mediation.LoadCount(Format::Interstitial, "inter-1"), 2) << "later loads go at once";
    EXPECT_EQ(mediation.LoadCount(Format::Rewarded, "rew-1"), 2);
    EXPECT_EQ(mediation.CountOf("SetInterstitialLocalExtraParameter"), extrasBefore);
}

TEST_F(AdsLoaderAmazonFixture, PreBidThatNeverAnswersTimesOutAndTheLoadGoesOnOnce) {
    // Hold keeps the bid unanswered until AnswerBid is called, so only the timeout can release the
    // load.
    bidding.ScriptAnswer(RecordingHeaderBiddingSdk::Answer::Hold);
    loader.LoadRewardedAd("rew-1");
    // Stops 0.2 seconds short of the timeout; the 0.4 second step that follows ends 0.2 seconds
    // past it, so the load is pinned to that window.
    engine.StepSeconds(AdsLoaderAmazon::PREBID_TIMEOUT - 0.2);
    EXPECT_EQ(mediation.LoadCount(Format::Rewarded, "rew-1"), 0);
    engine.StepSeconds(0.4);
    EXPECT_EQ(mediation.LoadCount(Format::Rewarded, "rew-1"), 1);
    const std::any& error = mediation.LocalExtra(Format::Rewarded, "rew-1", "amazon_ad_error");
    ASSERT_TRUE(error.has_value());
    // The loader reports its own timeout under the same key as a bid failure, with NetworkTimeout
    // as the code.
    EXPECT_EQ(std::any_cast<BidError>(error).code, BidErrorCode::NetworkTimeout);
    // The stalled answer arriving later changes nothing.
    EXPECT_TRUE(bidding.AnswerBid(0));
    EXPECT_EQ(mediation.LoadCount(Format::Rewarded, "rew-1"), 1);
    EXPECT_FALSE(mediation.LocalExtra(Format::Rewarded, "rew-1", "amazon_ad_response").has_value());
}

TEST_F(AdsLoaderAmazonFixture, IntegratorStartsTheHeaderBiddingSdkWithTestingAndLoggingOff) {
    // Constructing the integrator is enough to start the SDK and create its loader; no further
    // call is made.
    AmazonIntergator integrator;
    ASSERT_NE(integrator.AdsLoader, nullptr);
    // Checks only that an app id was passed, not which one.
    EXPECT_TRUE(bidding.AppId().has_value());
    EXPECT_EQ(bidding.TestMode(), false);
    EXPECT_EQ(bidding.Logging(), false);
}

}  // namespace
