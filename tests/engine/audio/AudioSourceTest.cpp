/*
 * Tests AudioSource and AudioSystem without a sound device, on the null backend, which keeps time
 * by the frames stepped. The fixture puts that backend into an audio system of its own and keeps a
 * plain pointer to it, so tests can ask what was started, what still plays and how loud it is.
 * Sources come from MakeSource with a 0.1 s clip, five frames long. The last test leaves the
 * fixture aside and looks at the system a default harness sets up.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::AudioSource;

Testing::EngineHarness::Options FiftyHertz() {
    Testing::EngineHarness::Options o;
    o.frameSeconds = 0.02f;
    o.standardSystems = false;  // the fixture adds its own audio system
    return o;
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        auto backend = std::make_unique<Engine::NullAudioBackend>();
        // Taken before the move, after which the system owns the backend. The pointer is good only
        // while the engine member lives.
        null = backend.get();
        audio = &engine.Runtime().AddSystem(std::make_unique<Engine::AudioSystem>(std::move(backend)));
    }

    AudioSource& MakeSource(const char* name) {
        auto& source = engine.Scene().CreateObject(name).AddComponent<AudioSource>();
        source.SetClip(clip);
        return source;
    }

    Testing::EngineHarness engine{FiftyHertz()};
    Engine::NullAudioBackend* null = nullptr;
    Engine::AudioSystem* audio = nullptr;
    std::shared_ptr<Engine::AudioClip> clip = Engine::SoundSynth::Tone("blip", 880.0f, 0.1f);  // 0.1 s
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOnTheNullBackend) {
    AudioSource& source = MakeSource("hit");
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    engine.StepFrames(4);
    EXPECT_TRUE(source.IsPlaying());
    // The fifth frame makes 5 * 0.02 = 0.1 s, the full length of the clip.
    engine.Step();  // 0.1 s
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(null->PlayCount(), 1);
}

TEST_F(AudioSourceTest, PlayWhilePlayingRestartsFromTheBeginningWithoutOverlapping) {
    AudioSource& source = MakeSource("hit");
    source.Play();
    engine.StepFrames(3);
    source.Play();
    // Two starts but one voice: the restart ends the old voice instead of playing over it.
    EXPECT_EQ(null->PlayingCount(), 1);
    // Without the restart the sound would have ended at 0.1 s, so still playing here shows that it
    // began again.
    engine.StepFrames(4);  // 0.14 s after the first start, 0.08 s after the restart
    EXPECT_TRUE(source.IsPlaying());
    engine.Step();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(null->PlayCount(), 2);
}

TEST_F(AudioSourceTest, StopDisableAndDestroyEndTheSound) {
    AudioSource& stopped = MakeSource("a");
    AudioSource& disabled = MakeSource("b");
    AudioSource& destroyed = MakeSource("c");
    for (AudioSource* s : {&stopped, &disabled, &destroyed}) {
        // Looping, so that none of the three ends by itself: 20 frames are 0.4 s, four times the
        // clip.
        s->SetLoop(true);
        s->Play();
    }
    engine.StepFrames(20);
    EXPECT_EQ(null->PlayingCount(), 3);  // loops outlast the clip
    stopped.Stop();
    disabled.gameObject().SetActive(false);
    Engine::Destroy(&destroyed.gameObject());
    engine.Step();
    EXPECT_FALSE(stopped.IsPlaying());
    EXPECT_FALSE(disabled.IsPlaying());
    // The destroyed source is not touched after the step; the backend's count answers for it.
    EXPECT_EQ(null->PlayingCount(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeIsOffUnlessSet) {
    auto& quiet = engine.Scene().CreateObject("quiet");
    // Both objects are inactive while being set up, so clip and flag are in place when activation
    // looks at them.
    quiet.SetActive(false);
    quiet.AddComponent<AudioSource>().SetClip(clip);
    auto& loud = engine.Scene().CreateObject("loud");
    loud.SetActive(false);
    auto& source = loud.AddComponent<AudioSource>();
    source.SetClip(clip);
    source.SetPlayOnAwake(true);
    quiet.SetActive(true);
    loud.SetActive(true);
    EXPECT_FALSE(quiet.GetComponent<AudioSource>()->IsPlaying());
    // Activation alone starts the sound; no frame is stepped in between.
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(null->PlayCount(), 1);
}

TEST_F(AudioSourceTest, VolumeMuteAndTheMasterReachTheBackend) {
    AudioSource& source = MakeSource("coin");
    source.SetVolume(0.5f);
    source.Play();
    engine.Step();
    // The voice is the only one the backend has started.
    const Engine::VoiceId voice = 1;
    EXPECT_FLOAT_EQ(null->Loudness(voice), 0.5f);
    source.SetMute(true);
    // Changes reach a voice that is already playing at once, without a step. Muting only silences
    // it, and it goes on playing.
    EXPECT_FLOAT_EQ(null->Loudness(voice), 0.0f);
    EXPECT_TRUE(source.IsPlaying());
    source.SetMute(false);
    audio->SetMasterVolume(0.5f);
    // Source and master volume multiply: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(null->Loudness(voice), 0.25f);
    audio->SetMuted(true);
    EXPECT_FLOAT_EQ(null->Loudness(voice), 0.0f);
    audio->SetMuted(false);
    // Muting the system leaves its master volume as it was, so the same loudness comes back.
    EXPECT_FLOAT_EQ(null->Loudness(voice), 0.25f);
    source.SetVolume(7.0f);
    // Volumes above 1 are cut to 1.
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
}

TEST_F(AudioSourceTest, InactiveSourceOrMissingClipPlaysNothing) {
    Testing::LogCapture log;
    AudioSource& source = MakeSource("off");
    source.SetEnabled(false);
    source.Play();
    EXPECT_TRUE(log.Contains("not active"));
    AudioSource& empty = engine.Scene().CreateObject("empty").AddComponent<AudioSource>();
    empty.Play();
    // Covers both sources: the disabled one, which also logs, and the one without a clip.
    EXPECT_EQ(null->PlayCount(), 0);
}

TEST_F(AudioSourceTest, SoundKeepsTimeAtTimeScaleZero) {
    AudioSource& source = MakeSource("menu");
    Engine::Time::SetTimeScale(0.0f);
    source.Play();
    // Five frames of unscaled time are the clip's 0.1 s, so a sound in a paused game still ends.
    engine.StepFrames(5);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSystem, HeadlessRuntimeGetsTheNullBackend) {
    // Default options keep the standard systems, so the audio system found here is one the test
    // did not add.
    Testing::EngineHarness engine;
    Engine::AudioSystem* audio = Engine::AudioSystem::Current();
    ASSERT_NE(audio, nullptr);
    EXPECT_STREQ(audio->Backend().Name(), "null");
}

}  // namespace
