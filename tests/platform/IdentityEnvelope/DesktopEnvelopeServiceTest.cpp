/*
 * Checks the desktop envelope service through EnvelopeManager, to which the fixture gives it.
 * Initialisation and envelope requests report through callbacks that run on a later frame, so each
 * test steps the engine before it reads the collected answers. An envelope needs a finished
 * initialisation with a configuration id that is not blank, and an identifier with all its hashes.
 * Reset takes the service back to the start, while Dispose ends its use.
 */
#include "platform/IdentityEnvelope/DesktopEnvelopeService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/IdentityEnvelope/EnvelopeManager.h"
#include "tests/support/EngineHarness.h"

namespace {

using namespace Platform::IdentityEnvelope;

// Short texts are enough: the service builds an envelope from them, and it is an empty one that it
// refuses.
const HashedEmailIdentifier Hashes{"a256", "b1", "c5"};

// Every answer of the desktop service, which comes a frame later.
struct Answers {
    // Counted rather than flagged, so a callback that ran twice would show.
    int initialized = 0;
    std::optional<std::string> envelope;
    std::optional<std::string> error;
};

class DesktopEnvelopeServiceTest : public ::testing::Test {
protected:
    // Both requests report errors to the same field, so an error alone does not tell which of them
    // failed.
    void Initialize(const std::string& configId) {
        EnvelopeConfiguration configuration;
        configuration.configId = configId;
        manager.Initialize(configuration, [this] { ++answers.initialized; },
                           [this](const std::string& e) { answers.error = e; });
    }
    void RequestEnvelope(const HashedEmailIdentifier& identifier) {
        manager.GetEnvelope(identifier, [this](const std::string& e) { answers.envelope = e; },
                            [this](const std::string& e) { answers.error = e; });
    }
    // The service is set through a static call and would outlast the test. The service reference
    // must not be used after this.
    void TearDown() override { EnvelopeManager::UseService(nullptr); }

    Testing::EngineHarness engine;
    EnvelopeManager manager;
    Answers answers;
    DesktopEnvelopeService& service = static_cast<DesktopEnvelopeService&>(
        EnvelopeManager::UseService(std::make_unique<DesktopEnvelopeService>()));
};

TEST_F(DesktopEnvelopeServiceTest, AnInitialisedServiceAnswersTheNextFrameWithTheEnvelopeOfItsInputs) {
    Initialize("cfg-1");
    EXPECT_EQ(answers.initialized, 0) << "answers come on a later frame";
    engine.Step();
    EXPECT_EQ(answers.initialized, 1);
    RequestEnvelope(Hashes);
    engine.Step();
    ASSERT_TRUE(answers.envelope);
    // The expected text comes from the service's own function, so this checks which inputs were
    // used, not how the text is built.
    EXPECT_EQ(*answers.envelope, DesktopEnvelopeService::EnvelopeFor("cfg-1", Hashes));
    // Searching backwards from position 0 can match only at the start, so 0 means that the
    // envelope begins with the prefix.
    EXPECT_EQ(answers.envelope->rfind(DesktopEnvelopeService::ENVELOPE_PREFIX, 0), 0u);
    EXPECT_NE(*answers.envelope, DesktopEnvelopeService::EnvelopeFor("cfg-2", Hashes));
    EXPECT_FALSE(answers.error);
}

TEST_F(DesktopEnvelopeServiceTest, EveryWrongStepAnswersWithAnError) {
    struct Case {
        const char* name;
        const char* configId;
        HashedEmailIdentifier identifier;
        bool reset;
    };
    const Case cases[] = {
        {"blank configuration id", "  ", Hashes, false},
        {"a hash missing", "cfg-1", {"a256", "", "c5"}, false},
        {"asked after a reset", "cfg-1", Hashes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this an error left by the case before would satisfy the check below.
        answers = {};
        Initialize(c.configId);
        engine.Step();
        // Initialisation has finished by now, so the request can fail only because the reset undid
        // it.
        if (c.reset) manager.Reset();
        RequestEnvelope(c.identifier);
        engine.Step();
        EXPECT_TRUE(answers.error);
        EXPECT_FALSE(answers.envelope);
        manager.Reset();
    }
}

TEST_F(DesktopEnvelopeServiceTest, ResetDropsAnswersOnTheirWayAndDisposeRefusesLaterCalls) {
    Initialize("cfg-1");
    // Falls in the same frame as Initialize, before the answer is due, so the step delivers
    // nothing.
    manager.Reset();
    engine.Step();
    EXPECT_EQ(answers.initialized, 0);
    manager.SetHasConsentForNoLegislation(true);
    EXPECT_EQ(service.ConsentForNoLegislation(), true);
    manager.Dispose();
    // Unlike after a Reset, where Initialize works again, the call now ends in an error.
    Initialize("cfg-1");
    engine.Step();
    EXPECT_EQ(answers.initialized, 0);
    EXPECT_TRUE(answers.error);
}

}  // namespace
