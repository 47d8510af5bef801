/*
 * Checks the consent rules without a dialog or a network: first the table that sorts services into
 * rows, then the controller's answers built on stored consents and TCF data. ConsentRulesTest
 * gives the controller a scripted platform, and Store replaces its consents and drops the cached
 * answers. The regime flags, the TCF data and the controller are shared by the whole process, so
 * the fixture resets state on the way in and clears the flags on the way out.
 */
#include <gtest/gtest.h>

#include "kit/ConsentPlatform/ConsentRequirements.h"
#include "kit/ConsentPlatform/DataProcessorTable.h"
#include "kit/ConsentPlatform/UserCentricsController.h"
#include "platform/ConsentManagement/ScriptedConsentPlatform.h"
#include "tests/kit/ConsentPlatform/UserCentricsControllerTestAccess.h"
#include "tests/support/EngineHarness.h"

namespace {

using OvKit::DataProcessorTable;
using OvKit::UserCentricsController;
using Platform::ConsentManagement::ServiceConsent;
using Platform::ConsentManagement::TCFData;

// The lookup falls through four steps and cannot fail: a service that nothing matches gets the
// default row, whose name is empty and whose isAds is true. An unknown service is therefore
// treated as advertising until a row is added for it.
TEST(DataProcessorTable, FindsARowByNameThenTemplateThenNameFragmentElseTheAdvertisingDefault) {
    struct Case {
        const char* what;
        ServiceConsent consent;
        const char* row;  // the name of the row found; "" for the default row
        bool isAds;
    };
    // Each case leaves only the step under test able to match. "Firebase" comes with a foreign
    // template and is still found, so the name is enough; "Flurry" is no full row name, so its
    // template has to lead to "Flurry Analytics".
    const Case cases[] = {
        {"exact name", {"other-template", "Firebase", true, false}, "Firebase", false},
        {"template of a renamed service", {"X5abD8nSKYLKSi", "Flurry", true, false}, "Flurry Analytics", false},
        {"fragment, rows in order", {"t1", "Meta Audience Network for Facebook", true, false}, "Facebook Audience Network", true},
        {"fragment in another case", {"t2", "UNITY ADS mediation", true, false}, "Unity Ads", true},
        {"the rewards firm's empty template", {"", "Our own processing", true, false}, "Kindral", false},
        {"unknown ad network", {"t3", "Super Ads Exchange", true, false}, "", true},
        {"unknown anything", {"t4", "Crash Reports", true, false}, "", true},
    };
    for (const Case& c : cases) {
        const auto& row = DataProcessorTable::GetDataProvider(c.consent);
        EXPECT_EQ(row.name, c.row) << c.what;
        EXPECT_EQ(row.isAds, c.isAds) << c.what;
    }
    // The sizes are pinned, so adding or removing a row or a name part means changing these
    // numbers as well.
    EXPECT_EQ(DataProcessorTable::dataProviders().size(), 23u);
    EXPECT_EQ(DataProcessorTable::possibleAdsPartnames().size(), 27u);
}

// The controller's rules over consents and TCF data set by hand.
class ConsentRulesTest : public ::testing::Test {
protected:
    ConsentRulesTest() {
        OvKit::UserCentricsControllerTestAccess::Reset();
        OvKit::ConsentRequirements::IsGdpr = true;
        OvKit::ConsentRequirements::IsCcpa = false;
        // UsePlatform takes ownership of the platform and hands back a reference. The pointer kept
        // here owns nothing and is used by tests to script answers.
        platform = &controller.UsePlatform(std::make_unique<Platform::ConsentManagement::ScriptedConsentPlatform>());
    }
    ~ConsentRulesTest() override {
        OvKit::ConsentRequirements::IsGdpr.reset();
        OvKit::ConsentRequirements::IsCcpa.reset();
    }
    // Writes the consents straight into the controller, past the platform. The caches must go at
    // the same time, or a rule asked earlier in the test would repeat its answer for the previous
    // consents.
    void Store(std::vector<ServiceConsent> consents) {
        controller.Consents = std::move(consents);
        OvKit::UserCentricsControllerTestAccess::ClearCaches(controller);
    }

    Testing::EngineHarness engine;
    UserCentricsController& controller = *UserCentricsController::instance();
    Platform::ConsentManagement::ScriptedConsentPlatform* platform = nullptr;
};

TEST_F(ConsentRulesTest, BeforeConsentsEveryRuleIsFalseAndUnderAcceptAllTrue) {
    EXPECT_FALSE(controller.IsConsentAdsCustom());
    EXPECT_FALSE(controller.GetConsentKindral());
    EXPECT_FALSE(controller.GetConsentFacebook());
    EXPECT_FALSE(controller.GetConsentAmazon());
    EXPECT_FALSE(controller.GetAteFlag());
    EXPECT_FALSE(controller.GetConsentByName("Firebase"));
    EXPECT_FALSE(controller.GetConsentLiveRamp());
    // No cache is cleared between the two halves, so the false answers given before any consents
    // must not stick once everything is accepted.
    controller.IsAcceptAll = true;
    for (bool answer : {controller.IsConsentAdsCustom(), controller.GetConsentKindral(), controller.GetConsentFacebook(),
                        controller.GetConsentAmazon(), controller.GetAteFlag(), controller.GetConsentByName("x"),
                        controller.GetConsentLiveRamp()})
        EXPECT_TRUE(answer);
}

TEST_F(ConsentRulesTest, OneDeniedAdvertisingOrUnknownServiceTakesTheAdsConsent) {
    struct Case {
        const char* what;
        ServiceConsent denied;
        bool ads;
    };
    // What counts is the row a denied service falls into. Flurry and Kindral have rows with isAds
    // false, so denying them leaves the ads consent alone; "Crash Reports" has no row, gets the
    // default one with isAds true, and takes the consent away.
    const Case cases[] = {
        {"analytics only", {"X5abD8nSKYLKSi", "Flurry Analytics", false, false}, true},
        {"the platform itself", {"H1Vl5NidjWX", "Usercentrics Consent Management Platform", false, true}, true},
        {"the rewards firm", {"KdrlGames1", "Kindral", false, false}, true},
        {"an ad network", {"jk3jF2tpw", "Vungle", false, false}, false},
        {"an unknown one that looks like ads", {"t1", "Adverty Monetize", false, false}, false},
        {"an unknown one without ad words", {"t2", "Crash Reports", false, false}, false},
    };
    for (const Case& c : cases) {
        // Two granted services surround the denied one, so a false answer can come only from the
        // denied entry.
        Store({{"r7rvuoyDz", "Admob", true, false}, {"42vRvlulK96R-F", "Firebase", true, false}, c.denied});
        EXPECT_EQ(controller.IsConsentAdsCustom(), c.ads) << c.what;
    }
}

TEST_F(ConsentRulesTest, ServiceRulesLookUpTheirServices) {
    // The two Facebook services disagree on purpose: GetConsentFacebook must answer no although
    // the Audience Network is granted.
    Store({{"KdrlGames1", "Kindral", true, false},
           {"ocv9HNX_g", "Facebook SDK", false, false},
           {"ax0Nljnj2szF_r", "Facebook Audience Network", true, false},
           {"zz", "Amazon Publisher Services", true, false}});
    EXPECT_TRUE(controller.GetConsentKindral());
    EXPECT_FALSE(controller.GetConsentFacebook());
    EXPECT_TRUE(controller.GetAteFlag());
    EXPECT_TRUE(controller.GetConsentAmazon()) << "found by 'amazon' when the table's name is missing";
    EXPECT_TRUE(controller.GetConsentByName("Facebook Audience Network"));
    EXPECT_FALSE(controller.GetConsentByName("facebook audience network")) << "names compare exactly";
    EXPECT_EQ(controller.GetServiceConsentByTemplate("ocv9HNX_g")->dataProcessor, "Facebook SDK");
    EXPECT_EQ(controller.GetServiceConsentByTemplate(""), nullptr);

    // Both entries would match "amazon", but the exact table name is tried first, so its denial
    // wins over the granted "amazon other".
    Store({{"1dArEN3cO", "Amazon Mobile Ads", false, false}, {"zz", "amazon other", true, false}});
    EXPECT_FALSE(controller.GetConsentAmazon()) << "the table's name first";
    EXPECT_FALSE(controller.GetConsentKindral()) << "no service named Kindral";
}

TEST_F(ConsentRulesTest, LiveRampReadsTheDoNotSellFlagUnderCaliforniaElseItsTcfVendor) {
    Store({});
    TCFData tcf;
    tcf.vendors = {{97, "LiveRamp", true, true}};
    OvKit::UserCentricsControllerTestAccess::SetTcfData(tcf);
    EXPECT_TRUE(controller.GetConsentLiveRamp());
    tcf.vendors = {{12, "Other"}, {5, "LiveRamp, Inc.", false, true}};
    // SetTcfData takes its argument by value, so a change to the local tcf reaches the controller
    // only when it is set again.
    OvKit::UserCentricsControllerTestAccess::SetTcfData(tcf);
    EXPECT_FALSE(controller.GetConsentLiveRamp()) << "found by name, consent no";
    tcf.vendors = {{5, "LiveRamp, Inc.", std::nullopt, std::nullopt}};
    OvKit::UserCentricsControllerTestAccess::SetTcfData(tcf);
    EXPECT_FALSE(controller.GetConsentLiveRamp()) << "not given counts as no";
    tcf.vendors = {{12, "Other", true, true}};
    OvKit::UserCentricsControllerTestAccess::SetTcfData(tcf);
    EXPECT_FALSE(controller.GetConsentLiveRamp()) << "no such vendor";

    // Under the California law the TCF data does not count.
    tcf.vendors = {{97, "LiveRamp", true, true}};
    OvKit::UserCentricsControllerTestAccess::SetTcfData(tcf);
    // IsGdpr is still true here, so the California rule wins when both regimes apply. The TCF
    // vendor set just above says yes, which makes the first answer below prove that it is ignored.
    OvKit::ConsentRequirements::IsCcpa = true;
    platform->Initialize("r", {}, nullptr, nullptr);
    Platform::ConsentManagement::CCPAData usp;
    usp.optedOut = true;
    platform->SetUspData(usp);
    EXPECT_FALSE(controller.GetConsentLiveRamp());
    // The answer is the opposite of optedOut, and it follows the platform's data at once, with no
    // cache cleared in between.
    usp.optedOut = false;
    platform->SetUspData(usp);
    EXPECT_TRUE(controller.GetConsentLiveRamp());
}

}  // namespace
