/*
 * Tests the consent widgets on small objects built in an engine scene, and the order in which the
 * kit creates its services. The privacy buttons are checked by changing which rules apply and
 * letting game time pass, the links by comparing the list of opened addresses, and the company
 * text by changing the shared settings before a frame. The last test needs no engine, as it reads
 * the service table alone.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/ConfigManager/AppInit.h"
#include "kit/GDPRConsent/GdprConsentSettings.h"
#include "kit/GDPRConsent/UI/CPPAButton.h"
#include "kit/GDPRConsent/UI/GDPRButton.h"
#include "kit/GDPRConsent/UI/GdprClickableLink.h"
#include "kit/GDPRConsent/UI/GdprCompanydepTextSetter.h"
#include "kit/GDPRConsent/UI/GdprLinkButton.h"
#include "kit/GDPRConsent/UI/PrivacyPolicyClickable.h"
#include "kit/GDPRConsent/UI/SafeUrl.h"
#include "tests/kit/ConsentPlatform/ConsentFacadeFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using OvKit::ConsentRequirements;

TEST(SafeUrl, OpensOnlyHttpsAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"https://partner.example/privacy", true}, {"HTTPS://Partner.example", true}, {"http://partner.example", false},
        {"https://", false},                       {"https:///etc/passwd", false},     {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},            {"https://a.example/x y", false},    {"https://a.example/\r", false},
        {"Our partners:", false},                  {"", false},
    };
    for (const auto& [url, https] : cases) EXPECT_EQ(OvKit::SafeUrl::IsHttps(url), https) << url;
}

class ConsentWidgetsTest : public Testing::ConsentFacadeFixture {
protected:
    // Without a parent the object is created with a null parent transform.
    Engine::GameObject& Object(const std::string& name, Engine::GameObject* parent = nullptr) {
        return engine.Scene().CreateObjectWith<Engine::RectTransform>(name, parent ? &parent->transform() : nullptr);
    }
    // A holder that stays active and the button it shows or hides.
    template <class Widget>
    Widget& RegimeButton(Engine::GameObject*& button) {
        // The widget goes on the holder and not on the button it controls: hiding the button must
        // not stop the widget that has to show it again later. The button is also handed back
        // through the reference so that the test can press it.
        Engine::GameObject& holder = Object("Holder");
        button = &Object("Button", &holder);
        button->AddComponent<Engine::Button>();
        auto& widget = holder.AddComponent<Widget>();
        widget.panel = button;
        return widget;
    }
};

TEST_F(ConsentWidgetsTest, ThePrivacyButtonShowsWhileGdprAppliesAndAsksAgainWhenClicked) {
    Engine::GameObject* privacy = nullptr;
    Engine::GameObject* doNotSell = nullptr;
    RegimeButton<OvKit::GDPRButton>(privacy);
    RegimeButton<OvKit::CPPAButton>(doNotSell);
    engine.Step();
    EXPECT_FALSE(privacy->ActiveSelf()) << "the requirements are not known yet";
    EXPECT_FALSE(doNotSell->ActiveSelf());

    Regime(true, false);
    // Just over one interval of 0.3 s, so one re-check is certain to have happened.
    engine.StepSeconds(0.35);
    EXPECT_TRUE(privacy->ActiveSelf()) << "checked again every 0.3 s of game time";
    EXPECT_FALSE(doNotSell->ActiveSelf());

    Facade().AskConsent();
    privacy->GetComponent<Engine::Button>()->Press();
    // A lower bound, because AskConsent ran just before and the count is not read between the two
    // calls.
    EXPECT_GE(platform->ShowFirstLayerCount(), 1);

    // The requirements are switched directly to the other regime. With the clock stopped, even a
    // full second brings no re-check, so the old button stays; after another 0.35 s of running
    // time the two have changed places.
    ConsentRequirements::IsGdpr = false;
    ConsentRequirements::IsCcpa = true;
    Engine::Time::SetTimeScale(0.0f);
    engine.StepSeconds(1.0);
    EXPECT_TRUE(privacy->ActiveSelf()) << "the re-check counts game time";
    Engine::Time::SetTimeScale(1.0f);
    engine.StepSeconds(0.35);
    EXPECT_FALSE(privacy->ActiveSelf());
    EXPECT_TRUE(doNotSell->ActiveSelf());
    // Read before the press, so that the press can be held to exactly one more showing.
    const int shown = platform->ShowFirstLayerCount();
    doNotSell->GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(platform->ShowFirstLayerCount(), shown + 1);
}

TEST_F(ConsentWidgetsTest, LinksOpenOnlyWhenTheyAreHttps) {
    Engine::GameObject& line = Object("Line");
    line.AddComponent<Engine::Text>();
    auto& link = line.AddComponent<OvKit::GdprLinkButton>();
    // Plain text in place of an address is allowed as content, but a click on it must open
    // nothing.
    link.Initilize("Here are links to our partners' privacy policies:");
    link.OnClick();
    link.Initilize("https://partner.example/privacy");
    link.OnClick();
    // The address is still a good one, so it is the flag alone that stops this click.
    link.isLink = false;
    link.OnClick();

    Engine::GameObject& clickable = Object("Clickable");
    clickable.AddComponent<Engine::Text>().SetText("http://insecure.example");
    clickable.AddComponent<OvKit::GdprClickableLink>().OnClick();

    // The widget appends "/privacy-policy" to this host, which gives the second address in the
    // list below.
    OvKit::GdprConsentSettings::i().privacyPolicyHost = "https://maker.example";
    Engine::GameObject& policy = Object("Policy");
    auto& button = policy.AddComponent<Engine::Button>();
    policy.AddComponent<OvKit::PrivacyPolicyClickable>();
    // Pressed with no frame in between, so the widget must be listening as soon as it has been
    // added.
    button.Press();
    // Of the five clicks two open something. Comparing the whole list also proves that the refused
    // ones left no trace in it.
    EXPECT_EQ(Engine::Application::OpenedUrls(),
              (std::vector<std::string>{"https://partner.example/privacy", "https://maker.example/privacy-policy"}));
}

TEST_F(ConsentWidgetsTest, TheCompanyTextTakesTheMakersWordingByTheCompanyName) {
    // A copy, not a reference: the settings are shared by the whole process and are changed in the
    // loop. The checks in between are EXPECTs, which do not leave the test, so the restore at the
    // end is reached.
    const auto saved = OvKit::GdprConsentSettings::i();
    for (const auto& [company, expected] : {std::pair{"Morvane Studio", "ours"}, std::pair{"KQE", "theirs"}}) {
        OvKit::GdprConsentSettings::i().companyName = company;
        Engine::GameObject& object = Object("Text");
        auto& text = object.AddComponent<Engine::Text>();
        auto& setter = object.AddComponent<OvKit::GdprCompanydepTextSetter>();
        // Both wordings are set before the first frame, which is when the setter picks one and
        // writes it to the text.
        setter.tMor = "ours";
        setter.tKqe = "theirs";
        engine.Step();
        EXPECT_EQ(text.GetText(), expected) << company;
    }
    Testing::LogCapture log;
    // Without a text component the setter has nothing to write to and must report that in the log.
    Object("NoText").AddComponent<OvKit::GdprCompanydepTextSetter>();
    engine.Step();
    EXPECT_TRUE(log.Contains("No Text found"));
    OvKit::GdprConsentSettings::i() = saved;
}

TEST(AppInit, CreatesTheServicesInTheSystemsFixedOrderWithTheConsentFacadeBeforeTheAppServices) {
    // The fixed order of every service; the table holds those that exist, in this order.
    const std::vector<std::string> order = {
        "ServicesInitializer", "AdNetworksManager", "DragTresholdFixer", "FirebaseRemoteConfigController",
        "MobileNativePopupsController", "RateUsPopupController", "NetworkStatsSender", "UserIdController",
        "KindralApi", "IosCompabilityController", "NoInternetChecker", "PushController", "VpnCheckerController",
        "UnifiedIdController", "LiveRampController", "UserConsentController", "FirebaseInitializer",
        "FirebaseMessagingController", "EarlyInters"};
    std::vector<std::string> names;
    for (const auto& type : OvKit::AppInit::GetTypesInit()) names.push_back(type.name);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "ServicesInitializer");
    auto place = order.begin();
    // Each search begins at the place of the previous hit, so services may be absent from the
    // table but not swapped. If "FirebaseInitializer" came before "UserConsentController", the
    // second search would start beyond its place, reach the end and fail.
    for (const auto& name : names) {
        place = std::find(place, order.end(), name);
        ASSERT_NE(place, order.end()) << name << " is out of the fixed order or not a service of the system";
    }
    // The facade has to be found and must not be the last entry, since the check after that reads
    // the element behind it.
    const auto consent = std::find(names.begin(), names.end(), "UserConsentController");
    ASSERT_NE(consent, names.end());
    ASSERT_NE(std::next(consent), names.end());
    EXPECT_EQ(*std::next(consent), "FirebaseInitializer");
}

}  // namespace
