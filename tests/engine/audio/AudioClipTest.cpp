/*
 * Checks where sound clips come from: generated by SoundSynth, read from a WAV file, or converted
 * from float samples. The file tests write their own input into a temporary directory, so they
 * need no assets. Failure is part of what is covered: a file that cannot be read gives an empty
 * clip and a log line instead of a null pointer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSynth.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::SoundSynth;
using Engine::Waveform;

// Gives 0 for a clip without samples. Magnitudes are taken as int, where that of -32768 fits.
int Peak(const Engine::AudioClip& clip) {
    int peak = 0;
    for (std::int16_t s : clip.Samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

TEST(SoundSynth, SoundsHaveTheirLengthPeakAndQuietEnds) {
    const std::shared_ptr<Engine::AudioClip> clips[] = {
        SoundSynth::Tone("tone", 660.0f, 0.12f, Waveform::Square, 0.4f),
        SoundSynth::Sweep("sweep", 300.0f, 900.0f, 0.2f, Waveform::Triangle, 0.4f),
        SoundSynth::Notes("chime", {880.0f, 1320.0f}, 0.08f, Waveform::Sine, 0.4f),
        SoundSynth::Click("click", 0.03f, 0.4f),
    };
    // Two notes of 0.08 s last 0.24 s, one note length more than the notes themselves.
    const double lengths[] = {0.12, 0.2, 0.08 * 3, 0.03};
    for (std::size_t i = 0; i < std::size(clips); ++i) {
        const Engine::AudioClip& c = *clips[i];
        SCOPED_TRACE(c.Name());
        EXPECT_EQ(c.Channels(), 1);
        EXPECT_EQ(c.SampleRate(), SoundSynth::SampleRate);
        // One sample of slack, since a length in seconds need not be a whole number of samples.
        EXPECT_NEAR(c.Length(), lengths[i], 1.0 / SoundSynth::SampleRate);
        // At volume 0.4 the limit is 13106, plus 1 for rounding. The next check wants over a tenth
        // of full scale, so a nearly silent clip fails as well.
        EXPECT_LE(Peak(c), static_cast<int>(0.4f * 32767) + 1);
        EXPECT_GT(Peak(c), 0.1 * 32767);
        // Starting or ending far from zero would be heard as a click.
        EXPECT_LT(std::abs(c.Samples().front()), 200);
        EXPECT_LT(std::abs(c.Samples().back()), 200);
    }
}

TEST(SoundSynth, SameArgumentsGiveTheSameSamples) {
    auto a = SoundSynth::Click("a", 0.02f);
    auto b = SoundSynth::Click("b", 0.02f);
    ASSERT_EQ(a->Samples().size(), b->Samples().size());
    EXPECT_TRUE(std::equal(a->Samples().begin(), a->Samples().end(), b->Samples().begin()));
    // Equal content does not mean equal identity: ids tell clips apart even when their samples
    // match.
    EXPECT_NE(a->Id(), b->Id());
}

// Both helpers write the bytes in the host's order, which is the order WAV needs only on a
// little-endian machine.
void WriteU32(std::ofstream& out, std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); }
void WriteU16(std::ofstream& out, std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); }

// A little-endian PCM WAV file.
void WriteWav(const std::filesystem::path& file, int channels, int rate, const std::vector<std::int16_t>& samples) {
    std::ofstream out(file, std::ios::binary);
    const std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8 leading bytes, so it is 36 header bytes plus the data.
    // For the 4410 samples below that is 36 + 8820 = 8856.
    WriteU32(out, 36 + data);
    out.write("WAVEfmt ", 8);
    WriteU32(out, 16);
    // Format tag 1 is uncompressed PCM. Byte rate and block size follow from 2 bytes per sample:
    // stereo at 22050 Hz gives 88200 and 4.
    WriteU16(out, 1);
    WriteU16(out, static_cast<std::uint16_t>(channels));
    WriteU32(out, static_cast<std::uint32_t>(rate));
    WriteU32(out, static_cast<std::uint32_t>(rate * channels * 2));
    WriteU16(out, static_cast<std::uint16_t>(channels * 2));
    WriteU16(out, 16);
    out.write("data", 4);
    WriteU32(out, data);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(data));
}

TEST(AudioClip, LoadsAWavFileAndGivesAnEmptyClipForABrokenOne) {
    Testing::TempDir dir;
    // 2205 frames of two channels, 0.1 s at 22050 Hz. Left is 1000 and right -1000, so swapped or
    // mixed channels would show.
    std::vector<std::int16_t> stereo(2 * 2205);
    for (std::size_t i = 0; i < stereo.size(); ++i) stereo[i] = static_cast<std::int16_t>((i % 2 ? -1 : 1) * 1000);
    WriteWav(dir.Path() / "pop.wav", 2, 22050, stereo);
    auto pop = Engine::AudioClip::Load(dir.Path() / "pop.wav");
    EXPECT_EQ(pop->Name(), "pop");
    EXPECT_EQ(pop->Channels(), 2);
    EXPECT_EQ(pop->SampleRate(), 22050);
    EXPECT_EQ(pop->Frames(), 2205u);
    EXPECT_NEAR(pop->Length(), 0.1f, 1e-6f);
    EXPECT_EQ(pop->Samples()[0], 1000);
    EXPECT_EQ(pop->Samples()[1], -1000);

    Testing::LogCapture log;
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // Load reads them.
    std::ofstream(dir.Path() / "broken.wav") << "RIFF nonsense";
    EXPECT_TRUE(Engine::AudioClip::Load(dir.Path() / "broken.wav")->Empty());
    EXPECT_TRUE(Engine::AudioClip::Load(dir.Path() / "missing.wav")->Empty());
    EXPECT_EQ(log.Count("Cannot load the sound"), 2);
}

TEST(AudioClip, FromSamplesClampsAndKeepsNaNSilent) {
    const float in[] = {0.0f, 2.0f, -2.0f, NAN, 0.5f};
    auto clip = Engine::AudioClip::FromSamples("x", in, 8000);
    // Clamping is symmetric and ends at -32767, not -32768. 0.5 * 32767 is 16383.5, which rounds
    // to 16384.
    const std::vector<std::int16_t> expected = {0, 32767, -32767, 0, 16384};
    EXPECT_EQ(std::vector<std::int16_t>(clip->Samples().begin(), clip->Samples().end()), expected);
}

}  // namespace
