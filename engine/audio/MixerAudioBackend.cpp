/*
 * Plays clips on mixer channels and hands out voice ids that outlive the channel they ran on. Play
 * gets a converted chunk from ChunkFor, starts it on a free channel and records the pairing in
 * channelVoice_ and voiceChannel_. Later calls go through ChannelOf, which checks that both tables
 * still agree before a channel is touched. Update forgets ended voices once a frame, while
 * converted chunks stay until the destructor.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {
// The starting number of channels; Play doubles it when all are busy.
constexpr int kChannels = 16;

// Maps 0..1 to the mixer's whole-number scale, whose top is 128: 0.5 gives 64. NaN gives silence.
int MixVolume(float volume) {
    if (std::isnan(volume)) return 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error("Audio is off: cannot start SDL audio: {}", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Error("Audio is off: cannot open the audio device: {}", Mix_GetError());
        // No object exists yet whose destructor would undo the subsystem start.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may have opened with another rate or channel count than asked for, so clips are
    // converted to what it reports.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(frequency, format, channels));
}

MixerAudioBackend::MixerAudioBackend(int frequency, std::uint16_t format, int channels)
    : frequency_(frequency), format_(format), channels_(channels), channelVoice_(kChannels, 0) {}

MixerAudioBackend::~MixerAudioBackend() {
    // The order matters: channels must stop reading the chunks before these are freed, and the
    // chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [id, converted] : chunks_) Mix_FreeChunk(converted.chunk);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.Id()); it != chunks_.end()) return it->second.chunk;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.Channels()), clip.SampleRate(), format_,
                          static_cast<Uint8>(channels_), frequency_) < 0) {
        Log::Error("Cannot convert the sound '{}' for the device: {}", clip.Name(), SDL_GetError());
        return nullptr;
    }
    const std::size_t length = clip.Samples().size() * sizeof(std::int16_t);
    Converted converted;
    // Room for the conversion to grow in place, as SDL needs len_mult times the source size.
    converted.bytes.resize(length * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(converted.bytes.data(), clip.Samples().data(), length);
    std::size_t size = length;
    if (cvt.needed) {
        cvt.buf = converted.bytes.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) < 0) {
            Log::Error("Cannot convert the sound '{}' for the device: {}", clip.Name(), SDL_GetError());
            // A failure is not cached, so the next Play of this clip tries, and logs, again.
            return nullptr;
        }
        size = static_cast<std::size_t>(cvt.len_cvt);
    }
    converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(size));
    if (!converted.chunk) {
        Log::Error("Cannot prepare the sound '{}': {}", clip.Name(), Mix_GetError());
        return nullptr;
    }
    // The chunk points into converted.bytes. Moving the vector keeps its heap buffer, and so does
    // a rehash of the map, so the pointer stays valid; copying the struct would not keep it so.
    return chunks_.emplace(clip.Id(), std::move(converted)).first->second.chunk;
}

VoiceId MixerAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    if (clip.Empty()) return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    // Channel -1 takes the first free one; a loop count of -1 repeats without end, 0 plays once.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel busy: make room once, then give up on this sound.
        const int count = static_cast<int>(channelVoice_.size()) * 2;
        // The first time this grows 16 channels to 32. channelVoice_ must grow along, since it is
        // indexed by channel.
        Mix_AllocateChannels(count);
        channelVoice_.resize(static_cast<std::size_t>(count), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0) {
        Log::Warning("Cannot play the sound '{}': {}", clip.Name(), Mix_GetError());
        return 0;
    }
    if (static_cast<std::size_t>(channel) >= channelVoice_.size())
        channelVoice_.resize(static_cast<std::size_t>(channel) + 1, 0);
    // A mixer channel keeps the volume of the sound before it, so it is set on every start.
    Mix_Volume(channel, MixVolume(volume));
    const VoiceId id = next_++;
    channelVoice_[static_cast<std::size_t>(channel)] = id;
    voiceChannel_[id] = channel;
    return id;
}

// Gives the channel a voice still holds, or -1. If voice 1 ended on channel 0 and voice 17 then
// started there, channelVoice_[0] is 17, so stopping voice 1 cannot cut off voice 17.
int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end()) return -1;
    // The channel may have been taken by a later voice.
    return channelVoice_[static_cast<std::size_t>(it->second)] == voice ? it->second : -1;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
    voiceChannel_.erase(voice);
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void MixerAudioBackend::SetMasterVolume(float volume) { Mix_MasterVolume(MixVolume(volume)); }

void MixerAudioBackend::Update(double /*unscaledTime*/) {
    // Keeps the map from growing with each sound played. The stale id left in channelVoice_ does
    // no harm, because ChannelOf looks in voiceChannel_ first.
    std::erase_if(voiceChannel_, [this](const auto& entry) { return !IsPlaying(entry.first); });
}

}  // namespace Engine
