#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SoundSynth.h"

namespace {

// SDL's dummy driver opens a device that plays into nothing, in real time, so the mixer runs
// as it would on a sound card.
class MixerAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        backend = Engine::MixerAudioBackend::Open();
        if (!backend) GTEST_SKIP() << "no SDL dummy audio driver";
    }

    std::unique_ptr<Engine::MixerAudioBackend> backend;
    std::shared_ptr<Engine::AudioClip> longClip = Engine::SoundSynth::Tone("long", 440.0f, 5.0f);
};

TEST_F(MixerAudioBackendTest, PlaysStopsAndRestartsOnAChannel) {
    const Engine::VoiceId first = backend->Play(*longClip, 0.5f, false);
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(backend->IsPlaying(first));
    backend->SetVolume(first, 0.2f);
    backend->SetMasterVolume(0.5f);

    // A restart as a source does it: the old voice ends, the new one plays.
    backend->Stop(first);
    const Engine::VoiceId second = backend->Play(*longClip, 0.5f, false);
    EXPECT_FALSE(backend->IsPlaying(first));
    EXPECT_TRUE(backend->IsPlaying(second));
    backend->Stop(second);
    EXPECT_FALSE(backend->IsPlaying(second));
    backend->Update(0.0);
}

TEST_F(MixerAudioBackendTest, AShortClipEndsByItselfAndAnEmptyOneDoesNotPlay) {
    auto blip = Engine::SoundSynth::Tone("blip", 880.0f, 0.02f);
    const Engine::VoiceId voice = backend->Play(*blip, 1.0f, false);
    ASSERT_NE(voice, 0u);
    for (int i = 0; i < 200 && backend->IsPlaying(voice); ++i) SDL_Delay(10);
    EXPECT_FALSE(backend->IsPlaying(voice));
    const Engine::AudioClip empty("empty", {}, 1, 44100);
    EXPECT_EQ(backend->Play(empty, 1.0f, false), 0u);
}

TEST_F(MixerAudioBackendTest, MoreVoicesThanChannelsStillPlay) {
    std::vector<Engine::VoiceId> voices;
    for (int i = 0; i < 40; ++i) voices.push_back(backend->Play(*longClip, 0.1f, true));
    for (Engine::VoiceId v : voices) EXPECT_TRUE(backend->IsPlaying(v)) << v;
}

}  // namespace
