/*
 * Builds tiny WAV and Ogg files byte by byte, writes them to the temporary folder and checks the
 * length, rate and channel count read back from them. The headers carry real values while the
 * sound itself is silence or filler, so the expected lengths follow from simple division. The last
 * test also feeds such files to the null audio backend, whose clock is a function passed in, to
 * show that the length read from a file decides when a voice ends.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioFileInfo.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Lowest byte first, as both formats store numbers: 0x01020304 is appended as 04 03 02 01.
void Put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void Put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}
// Copies exactly four bytes and no terminator, so `tag` must hold at least four characters.
void PutTag(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

/// A PCM WAV of `frames` silent frames, with an extra chunk before "data" as real files have.
Bytes Wav(int rate, int channels, std::uint32_t frames) {
    // Two bytes per sample and channel: 88200 stereo frames take 352800 bytes.
    const std::uint32_t data = frames * 2u * static_cast<std::uint32_t>(channels);
    Bytes b;
    PutTag(b, "RIFF");
    // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk and 8 for
    // the data header make 36, and the LIST chunk adds 8 + 4.
    Put32(b, 36 + 12 + data);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, static_cast<std::uint16_t>(channels));
    Put32(b, static_cast<std::uint32_t>(rate));
    Put32(b, static_cast<std::uint32_t>(rate * channels * 2));
    Put16(b, static_cast<std::uint16_t>(channels * 2));
    Put16(b, 16);
    PutTag(b, "LIST");
    // The stored size leaves out the pad byte. A reader that skips 3 bytes instead of 4 lands one
    // byte early and misses the "data" tag.
    Put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0});  // odd size, padded
    PutTag(b, "data");
    Put32(b, data);
    b.resize(b.size() + data);
    return b;
}

/// Two Ogg pages: the Vorbis identification header, and a last page whose granule is the sample count.
Bytes Ogg(int rate, int channels, std::uint64_t samples) {
    auto page = [](Bytes& b, std::uint64_t granule, const Bytes& packet) {
        PutTag(b, "OggS");
        b.push_back(0);
        b.push_back(0);
        for (int i = 0; i < 8; ++i) b.push_back(static_cast<unsigned char>(granule >> (8 * i)));
        Put32(b, 7);  // serial
        Put32(b, 0);  // sequence
        Put32(b, 0);  // checksum (not checked)
        // One segment whose size byte is the packet's length. This holds only for packets under
        // 255 bytes, as 255 means that the packet goes on; the two used here have 30 and 40.
        b.push_back(1);
        b.push_back(static_cast<unsigned char>(packet.size()));
        b.insert(b.end(), packet.begin(), packet.end());
    };
    // Packet type 1, the "vorbis" mark and a four-byte version of zero, followed by the channel
    // count and the rate.
    Bytes id{0x01, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0};
    id.push_back(static_cast<unsigned char>(channels));
    Put32(id, static_cast<std::uint32_t>(rate));
    id.resize(30, 0);
    Bytes b;
    page(b, 0, id);
    // The body is filler and no decodable sound, so the length has to come from the granule: 72000
    // samples at 48000 Hz are 1.5 s.
    page(b, samples, Bytes(40, 0x55));
    return b;
}

std::string WriteTemp(const std::string& name, const Bytes& bytes) {
    // The process id keeps test processes running side by side from overwriting each other's
    // files.
    const auto path = std::filesystem::temp_directory_path() / ("glyphor_audio_" + std::to_string(::getpid()) + "_" + name);
    // The unnamed stream is destroyed at the end of the statement, so the file is flushed and
    // closed before its path is returned.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

TEST(AudioFileInfo, ReadsLengthRateAndChannelsOfWavAndOgg) {
    struct Case {
        std::string name;
        Bytes bytes;
        float length;
        int rate;
        int channels;
    };
    const Case cases[] = {
        {"mono.wav", Wav(22050, 1, 11025), 0.5f, 22050, 1},
        {"stereo.wav", Wav(44100, 2, 88200), 2.0f, 44100, 2},
        {"clip.ogg", Ogg(48000, 2, 72000), 1.5f, 48000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto info = engine::ReadAudioFileInfo(WriteTemp(c.name, c.bytes));
        ASSERT_TRUE(info.has_value());
        EXPECT_FLOAT_EQ(info->length, c.length);
        EXPECT_EQ(info->frequency, c.rate);
        EXPECT_EQ(info->channels, c.channels);
    }
}

TEST(AudioFileInfo, TruncatedWavPlaysWhatItHoldsAndJunkIsRefused) {
    Bytes cut = Wav(10000, 1, 10000);
    // The header still announces 20000 data bytes but 10000 remain. These are 5000 mono frames, at
    // 10000 Hz half a second, so the length must follow the bytes present.
    cut.resize(cut.size() - 10000);  // half the samples gone
    const auto info = engine::ReadAudioFileInfo(WriteTemp("cut.wav", cut));
    ASSERT_TRUE(info.has_value());
    EXPECT_FLOAT_EQ(info->length, 0.5f);

    EXPECT_FALSE(engine::ReadAudioFileInfo(WriteTemp("junk.wav", Bytes(64, 'x'))).has_value());
    EXPECT_FALSE(engine::ReadAudioFileInfo("/nonexistent/sound.ogg").has_value());

    engine::LogCapture log;
    engine::NullAudioBackend backend([] { return 0.0; });
    EXPECT_EQ(backend.LoadClip(WriteTemp("junk.ogg", Bytes(64, 'x'))), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "junk.ogg"));
    auto clip = backend.LoadClip(WriteTemp("ok.wav", Wav(8000, 1, 4000)));
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length, 0.5f);

    // The resource loader leaves an Ogg clip's length at 0; the device reads it from the file.
    double now = 0.0;
    // The clock reads `now` by reference, so time moves only when the test assigns it. The file
    // holds 3 s, and the checks sit 0.1 s on either side of that end.
    engine::NullAudioBackend timed([&] { return now; });
    auto ogg = std::make_shared<engine::AudioClip>();
    ogg->path = WriteTemp("lazy.ogg", Ogg(44100, 1, 44100 * 3));
    const engine::VoiceId v = timed.Play(ogg, {});
    now = 2.9;
    EXPECT_TRUE(timed.IsPlaying(v));
    now = 3.1;
    EXPECT_FALSE(timed.IsPlaying(v));
}

}  // namespace
