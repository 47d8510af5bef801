#include "kit/IosCompabilty/AudioBugDetector.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using OvKit::AudioBugDetector;

std::shared_ptr<Engine::AudioClip> Beep(float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * 8000.0f), 0.1f);
    return Engine::AudioClip::FromSamples("beep", samples, 8000);
}

// First check 5 s after creation; then, every cycle, a play, a check 0.3 s after the clip's end
// (the clip here has no length), and 0.5 s idle. A source that still plays at the check calls
// for a reset.
TEST(AudioBugDetector, CallsForAResetOnlyWhenTheSourceStillPlaysAfterTheClip) {
    const struct {
        bool stuck;
        int resetsBy7s;
    } cases[] = {{false, 0}, {true, 2}};
    for (const auto& c : cases) {
        Testing::EngineHarness h;
        Testing::KitState kit;
        Testing::LogCapture log;
        AudioBugDetector* probe = AudioBugDetector::Load();
        ASSERT_NE(probe, nullptr);
        int resets = 0;
        probe->Init([&resets] { ++resets; });
        EXPECT_TRUE(probe->isInited);
        EXPECT_FLOAT_EQ(probe->waitingTime, AudioBugDetector::TIME_AFTER_SOUND) << "the clip is not shipped";
        EXPECT_EQ(log.Count("Cannot load the sound"), 1);
        probe->Source()->SetClip(Beep(0.1f));
        probe->Source()->SetLoop(c.stuck);

        h.StepSeconds(4.9);
        EXPECT_FALSE(probe->Source()->IsPlaying());
        h.StepSeconds(0.75);  // 5.65 s: played at 5.5 s, a healthy 0.1 s clip is over
        EXPECT_FLOAT_EQ(probe->Source()->Volume(), AudioBugDetector::VOLUME);
        EXPECT_EQ(probe->Source()->IsPlaying(), c.stuck);
        h.StepSeconds(1.4);
        EXPECT_EQ(resets, c.resetsBy7s) << (c.stuck ? "stuck" : "healthy");
    }
}

TEST(AudioBugDetector, DoesNothingUntilInitialisedAndResetTimerGoesIdle) {
    Testing::EngineHarness h;
    Testing::KitState kit;
    AudioBugDetector* probe = AudioBugDetector::Load();
    h.StepSeconds(6.0);
    EXPECT_FLOAT_EQ(probe->timer, 5.0f);
    EXPECT_EQ(probe->Source(), nullptr);
    probe->ResetTimer();
    EXPECT_TRUE(probe->isIdle);
    EXPECT_FLOAT_EQ(probe->timer, AudioBugDetector::TIME_IDLE);
}

}  // namespace
