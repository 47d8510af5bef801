/*
 * Simulates playback against a clock that moves when Update is called. Whether a voice plays is
 * worked out from its start time, length and loop flag, and Update drops those that have ended.
 */
#include "engine/audio/NullAudioBackend.h"

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace Engine {
namespace {
// Unscaled time is a sum of float frame times: five frames of 0.02 s fall a hair short of 0.1 s.
constexpr double kTimeSlack = 1e-5;
}  // namespace

VoiceId NullAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    if (clip.Empty()) return 0;
    const VoiceId id = next_++;
    // Stamped with the time of the last Update, so voices started between two updates share one
    // start.
    voices_[id] = Voice{now_, clip.Length(), volume, loop};
    ++plays_;
    return id;
}

void NullAudioBackend::Stop(VoiceId voice) { voices_.erase(voice); }

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    // With the slack, a 0.1 s clip counts as ended once 0.099995 s have passed.
    return it->second.loop || now_ - it->second.start + kTimeSlack < it->second.length;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void NullAudioBackend::Update(double unscaledTime) {
    now_ = unscaledTime;
    std::erase_if(voices_, [this](const auto& entry) { return !IsPlaying(entry.first); });
}

int NullAudioBackend::PlayingCount() const {
    int n = 0;
    for (const auto& [id, voice] : voices_)
        if (IsPlaying(id)) ++n;
    return n;
}

float NullAudioBackend::Loudness(VoiceId voice) const {
    // Must come before at(), which throws for an unknown voice.
    if (!IsPlaying(voice)) return 0.0f;
    return voices_.at(voice).volume * master_;
}

double NullAudioBackend::Position(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !IsPlaying(voice)) return 0.0;
    const double t = now_ - it->second.start;
    // A looping 1 s clip that started 2.5 s ago is at 0.5 s. The length check keeps fmod from
    // dividing by zero.
    return it->second.loop && it->second.length > 0.0 ? std::fmod(t, it->second.length) : t;
}

}  // namespace Engine
