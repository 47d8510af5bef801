/*
 * Turns sample data into 16-bit clips, either from float samples made in code or from a WAV file.
 * Both routes end in the constructor, which clamps the channel count and rate, trims a partial
 * frame and takes a fresh id. When SDL cannot read or convert a file, Load logs the reason and
 * returns an empty clip, so its callers get a non-null pointer either way.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "engine/log/Log.h"

namespace Engine {
namespace {
// Atomic, so clips made on different threads still get distinct ids.
std::uint64_t NextClipId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(std::clamp(channels, 1, 2)),
      sampleRate_(std::max(1, sampleRate)),
      id_(NextClipId()) {
    // Drops a trailing partial frame, so the sample count is a multiple of the channel count: 7
    // stereo samples become 6, which is 3 frames.
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
}

float AudioClip::Length() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate_); }

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::span<const float> mono, int sampleRate) {
    std::vector<std::int16_t> pcm(mono.size());
    for (std::size_t i = 0; i < mono.size(); ++i) {
        // NaN is replaced first because clamp lets it through. Scaling by 32767 then maps -1..1 to
        // -32767..32767, so both ends fit in 16 bits.
        const float v = std::isnan(mono[i]) ? 0.0f : std::clamp(mono[i], -1.0f, 1.0f);
        pcm[i] = static_cast<std::int16_t>(std::lrint(v * 32767.0f));
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(pcm), 1, sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    const std::string name = file.stem().string();
    auto empty = [&] { return std::make_shared<AudioClip>(name, std::vector<std::int16_t>{}, 1, 44100); };

    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length)) {
        Log::Error("Cannot load the sound '{}': {}", file.string(), SDL_GetError());
        return empty();
    }
    // More than two channels are mixed down to stereo. The file's own sample rate is kept.
    const int channels = spec.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, static_cast<Uint8>(channels),
                          spec.freq) < 0) {
        Log::Error("Cannot convert the sound '{}': {}", file.string(), SDL_GetError());
        SDL_FreeWAV(buffer);
        return empty();
    }
    // SDL converts in place, so the buffer needs len_mult times the source size, not just the
    // source bytes.
    std::vector<Uint8> bytes(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(bytes.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = bytes.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Error("Cannot convert the sound '{}': {}", file.string(), SDL_GetError());
        return empty();
    }
    // Without a conversion the data still has its loaded length.
    const std::size_t converted = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    std::vector<std::int16_t> pcm(converted / sizeof(std::int16_t));
    std::memcpy(pcm.data(), bytes.data(), pcm.size() * sizeof(std::int16_t));
    return std::make_shared<AudioClip>(name, std::move(pcm), channels, spec.freq);
}

}  // namespace Engine
