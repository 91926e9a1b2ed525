/*
 * Plays a generated WAV through the real SDL backend on a driver that needs no sound hardware.
 * Voices are started, told apart by their ids and stopped one at a time, and the length is read
 * back from the decoded file. Files that don't exist must give no voice and no clip, with one log
 * line for repeated plays.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/backend/sdl/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "tests/engine/backend/SdlTestSupport.h"

namespace {

/// A mono 16-bit PCM WAV of a square wave.
std::string WriteWav(const char* name, int rate, int frames) {
    std::vector<unsigned char> b;
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
        b.push_back(static_cast<unsigned char>(v));
        b.push_back(static_cast<unsigned char>(v >> 8));
    };
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    tag("RIFF");
    // The 36 bytes are the header parts after this field; each mono frame adds two.
    put32(36 + static_cast<std::uint32_t>(frames) * 2);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(static_cast<std::uint32_t>(rate));
    put32(static_cast<std::uint32_t>(rate) * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(static_cast<std::uint32_t>(frames) * 2);
    // The level flips every 50 frames. Stored as signed 16-bit values, 0x2000 is 8192 and 0xE000
    // is -8192, so the wave swings evenly around zero.
    for (int i = 0; i < frames; ++i) put16((i / 50) % 2 ? 0x2000 : 0xE000);
    const auto path = (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + name)).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return path;
}

TEST(SdlAudioBackend, DecodesClipsOnFirstPlayAndControlsVoices) {
    // SDL picks its driver when sound is opened, so this has to come before Open.
    enginetest::UseOffscreenDrivers();
    auto backend = engine::SdlAudioBackend::Open();
    ASSERT_NE(backend, nullptr) << "the dummy sound driver opens anywhere";

    // A clip as the resource loader makes it: a path, and a length it may not know.
    auto clip = std::make_shared<engine::AudioClip>();
    // 22050 * 2 frames at 22050 Hz last 2 s. The clip's length is left unset and Play comes before
    // LoadClip, so Play has to work from the path alone.
    clip->path = WriteWav("glyphor_sdl_audio.wav", 22050, 22050 * 2);
    const engine::VoiceId looped = backend->Play(clip, {0.5f, 1.0f, true});
    ASSERT_NE(looped, 0u);
    auto loaded = backend->LoadClip(clip->path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_NEAR(loaded->length, 2.0f, 0.01f);
    const engine::VoiceId pitched = backend->Play(clip, {1.0f, 2.0f, false});
    ASSERT_NE(pitched, 0u);
    EXPECT_NE(pitched, looped);
    // A looped voice doesn't end by itself, so once it is reported as ended below, Stop must have
    // done it.
    EXPECT_TRUE(backend->IsPlaying(looped));
    EXPECT_TRUE(backend->IsPlaying(pitched));
    backend->Stop(looped);
    EXPECT_FALSE(backend->IsPlaying(looped));
    EXPECT_TRUE(backend->IsPlaying(pitched)) << "stopping one voice leaves the others";
    backend->Stop(looped);  // twice is harmless

    engine::LogCapture log;
    auto missing = std::make_shared<engine::AudioClip>();
    missing->path = "/nonexistent/sound.ogg";
    // Id 0 means that no voice was started.
    EXPECT_EQ(backend->Play(missing, {}), 0u);
    EXPECT_EQ(backend->Play(missing, {}), 0u);
    EXPECT_EQ(log.Lines().size(), 1u) << "a broken file is reported once, not on every play";
    EXPECT_EQ(backend->LoadClip("/nonexistent/other.wav"), nullptr);
}

}  // namespace
