/*
 * Drives the static calls of the event tracker and checks which back-ends hear them, in what
 * order, and what happens when one throws. A test-access struct puts recording back-ends straight
 * into the tracker's list, and their calls come out as lines of text in a journal held by the
 * fixture. The tracker is one shared instance, so the fixture discards it before and after each
 * test.
 */
#include "sdk/Analytics/MorvaneEventTracker.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/EngineHarness.h"

namespace MorvaneSDK::Analytics {

// Puts back-ends of a test's choosing in the tracker, and forgets the tracker between tests.
struct MorvaneEventTrackerTestAccess {
    static void Add(std::unique_ptr<AnalyticsBackendBase> backend) {
        MorvaneEventTracker::Instance().backends.push_back(std::move(backend));
    }
    static void Forget() {
        // Deleting a null pointer does nothing, so this also works when no tracker was made. The
        // pointer is then cleared because it would otherwise lead to freed memory; the next use
        // gets a new, uninitialised tracker.
        delete MorvaneEventTracker::_instance;
        MorvaneEventTracker::_instance = nullptr;
    }
};

}  // namespace MorvaneSDK::Analytics

namespace {

using MorvaneSDK::Analytics::AnalyticsBackendBase;
using MorvaneSDK::Analytics::MorvaneEventTracker;
using Access = MorvaneSDK::Analytics::MorvaneEventTrackerTestAccess;
using Journal = std::vector<std::string>;

// Writes each call it receives, with its arguments, under its name; throws where told to.
class RecordingBackend final : public AnalyticsBackendBase {
public:
    RecordingBackend(std::string name, Journal& journal, bool failing = false)
        : name_(std::move(name)), journal_(journal), failing_(failing) {}

    void Init() override { Note("Init"); }
    void CustomEvent(const std::string& eventName) override { Note("CustomEvent " + eventName); }
    void CustomProgressionStart(const std::string& a, const std::string& b, const std::string& c) override {
        Note("Start " + a + "|" + b + "|" + c);
    }
    void CustomProgressionComplete(const std::string& a, const std::string& b, const std::string& c) override {
        Note("Complete " + a + "|" + b + "|" + c);
    }

private:
    void Note(const std::string& call) {
        // The call is noted before the throw, so a failing back-end still leaves its line, as
        // B.Init does in the failure test.
        journal_.push_back(name_ + "." + call);
        if (failing_) throw std::runtime_error(name_ + " failed");
    }

    std::string name_;
    Journal& journal_;
    bool failing_;
};

class MorvaneEventTrackerTest : public ::testing::Test {
protected:
    MorvaneEventTrackerTest() { Access::Forget(); }
    // The body runs before the members are destroyed, so the back-ends are deleted while the
    // journal they refer to still exists.
    ~MorvaneEventTrackerTest() override { Access::Forget(); }

    Testing::EngineHarness engine;
    Journal journal;
};

TEST_F(MorvaneEventTrackerTest, EventsBeforeInitReachNobodyAndInitMarksTheTrackerInitialised) {
    MorvaneEventTracker::CustomEvent("GameLoad");
    EXPECT_FALSE(MorvaneEventTracker::Instance().IsInitialized());
    EXPECT_EQ(MorvaneEventTracker::Instance().BackendCount(), 0u) << "the list is empty until Init";
    MorvaneEventTracker::Init();
    EXPECT_TRUE(MorvaneEventTracker::Instance().IsInitialized());
    EXPECT_EQ(&MorvaneEventTracker::Instance(), &MorvaneEventTracker::Instance());
}

TEST_F(MorvaneEventTrackerTest, EveryOperationReachesEachBackEndInListOrder) {
    Access::Add(std::make_unique<RecordingBackend>("A", journal));
    Access::Add(std::make_unique<RecordingBackend>("B", journal));
    MorvaneEventTracker::Init();
    MorvaneEventTracker::CustomEvent("FirebaseLoadTime_under_0.3s");
    // The two arguments left out arrive as empty strings, which is why the journal shows Start
    // tutorial_step_1|| with nothing around the second bar.
    MorvaneEventTracker::CustomProgressionStart("tutorial_step_1");
    MorvaneEventTracker::CustomProgressionComplete("tutorial_step_1", "two", "three");
    EXPECT_EQ(journal, (Journal{"A.Init", "B.Init", "A.CustomEvent FirebaseLoadTime_under_0.3s",
                                "B.CustomEvent FirebaseLoadTime_under_0.3s", "A.Start tutorial_step_1||",
                                "B.Start tutorial_step_1||", "A.Complete tutorial_step_1|two|three",
                                "B.Complete tutorial_step_1|two|three"}));
    EXPECT_TRUE(MorvaneEventTracker::Instance().IsInitialized());
}

// The tracker catches nothing: a failing back-end ends the delivery and the failure reaches the
// caller; a failing Init leaves the tracker uninitialised.
TEST_F(MorvaneEventTrackerTest, AFailingBackEndEndsTheDeliveryAndReachesTheCaller) {
    Access::Add(std::make_unique<RecordingBackend>("A", journal));
    Access::Add(std::make_unique<RecordingBackend>("B", journal, true));
    Access::Add(std::make_unique<RecordingBackend>("C", journal));
    EXPECT_THROW(MorvaneEventTracker::Init(), std::runtime_error);
    EXPECT_FALSE(MorvaneEventTracker::Instance().IsInitialized());
    // Delivery does not depend on the initialised flag: after the failed Init the event still goes
    // to A and then B, whose throw keeps it from C.
    EXPECT_THROW(MorvaneEventTracker::CustomEvent("x"), std::runtime_error);
    EXPECT_EQ(journal, (Journal{"A.Init", "B.Init", "A.CustomEvent x", "B.CustomEvent x"}));
}

}  // namespace
