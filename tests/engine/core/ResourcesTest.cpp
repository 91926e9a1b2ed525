/*
 * Each test writes a small asset tree into a temp folder, starts a TestHost on it and loads
 * through engine::Resources by path without extension. The helpers build just enough PNG and WAV
 * bytes to give known sizes and lengths. Beyond normal loads, the tests check that a huge WAV
 * chunk size ends the scan and that paths leading out of the folder find nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace fs = std::filesystem;

namespace {

// Creates the parent folders first, and writes in binary mode so that the crafted bytes reach the
// disk unchanged.
void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Low byte first, as RIFF stores its numbers: 4000 is 0xFA0 and becomes A0 0F 00 00.
std::string Le32(std::uint32_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
            static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
}

// Stops after the IHDR fields, with no checksum or pixels, so a sprite's size has to come from the
// header alone. Width and height are big-endian, unlike the WAV fields.
std::string PngHeader(std::uint32_t w, std::uint32_t h) {
    std::string s = "\x89PNG\r\n\x1a\n";
    // The explicit length 4 is needed because the literal starts with zero bytes. 0x0d is the IHDR
    // size, 13: two 4-byte sizes plus the five zero bytes added at the end.
    s += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (std::uint32_t v : {w, h})
        s += std::string{static_cast<char>(v >> 24), static_cast<char>((v >> 16) & 0xFF),
                         static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)};
    return s + std::string(5, '\0');
}

// Builds 8-bit mono PCM, one byte per sample, so the sample rate and the byte rate are the same
// number and the length in seconds is dataBytes / byteRate.
std::string Wav(std::uint32_t byteRate, std::uint32_t dataBytes) {
    std::string fmt = std::string("\x01\x00\x01\x00", 4) + Le32(byteRate) + Le32(byteRate) +
                      std::string("\x01\x00\x08\x00", 4);
    // 36 counts what follows the RIFF size apart from the samples: 4 for WAVE, 8 + 16 for the fmt
    // chunk and 8 for the data header.
    return "RIFF" + Le32(36 + dataBytes) + "WAVE" + "fmt " + Le32(16) + fmt + "data" + Le32(dataBytes) +
           std::string(dataBytes, '\0');
}

}  // namespace

class ResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("glyphor-assets-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        Write(root_ / "Chapters/CHAPTERS_EN.txt", "one\ntwo\n");
        Write(root_ / "Settings/Ads.json", "{}");
        // The literal is split because "c" and "a" are hex digits and would otherwise be read as
        // part of the \xBF escape.
        Write(root_ / "Events/DailyChallenge/en.txt", "\xEF\xBB\xBF" "cat,act\n");
        Write(root_ / "Images/Landmarks/Locked.png", PngHeader(64, 32));
        Write(root_ / "Images/bg_0/1.png", PngHeader(8, 8));
        Write(root_ / "Images/bg_0/0.png", PngHeader(4, 4));
        Write(root_ / "Images/bg_0/notes.txt", "not an image");
        Write(root_ / "Sounds/click.wav", Wav(8000, 4000));
        Write(root_ / "Sounds/music.ogg", "OggS");
        // Lies beside the asset folder, so "../outside" names a file that exists and a refusal
        // cannot be mistaken for a plain miss.
        Write(root_.parent_path() / "outside.txt", "secret");
        engine::TestHostSettings settings;
        settings.assetsDir = root_.string();
        host_ = std::make_unique<engine::TestHost>(settings);
    }
    void TearDown() override {
        host_.reset();
        fs::remove_all(root_);
    }
    fs::path root_;
    std::unique_ptr<engine::TestHost> host_;
};

TEST_F(ResourcesTest, LoadsTextSpritesAtlasesAndClipsByPathWithoutExtension) {
    auto text = engine::Resources::LoadText("Chapters/CHAPTERS_EN");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->name, "CHAPTERS_EN");
    EXPECT_EQ(text->text, "one\ntwo\n");
    EXPECT_TRUE(engine::Resources::LoadText("Settings/Ads").has_value());
    // A byte-order mark must not become part of the first word.
    EXPECT_EQ(engine::Resources::LoadText("Events/DailyChallenge/en")->text, "cat,act\n");
    EXPECT_FALSE(engine::Resources::LoadText("Chapters/CHAPTERS_XX").has_value());

    auto sprite = engine::Resources::LoadSprite("Images/Landmarks/Locked");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "Locked");
    EXPECT_EQ(sprite->rect, engine::Rect(0, 0, 64, 32));

    auto atlas = engine::Resources::LoadSpriteAtlas("Images/bg_0");
    ASSERT_NE(atlas, nullptr);
    // The folder holds three files, but notes.txt is not an image and does not count.
    ASSERT_EQ(atlas->spriteCount(), 2);
    EXPECT_EQ(atlas->sprites[0]->name, "0");
    EXPECT_EQ(atlas->GetSprite("1")->rect.width, 8.0f);
    EXPECT_EQ(atlas->GetSprite("notes"), nullptr);
    EXPECT_EQ(engine::Resources::LoadSpriteAtlas("Images/bg_9"), nullptr);

    auto click = engine::Resources::LoadAudioClip("Sounds/click");
    ASSERT_NE(click, nullptr);
    // 4000 data bytes at 8000 bytes per second give 0.5 seconds.
    EXPECT_FLOAT_EQ(click->length, 0.5f);
    auto music = engine::Resources::LoadAudioClip("Sounds/music");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->length, 0.0f) << "left for the audio backend";
}

TEST_F(ResourcesTest, AWavChunkSizeNearFourGigabytesEndsTheScanInsteadOfWrapping) {
    // 8 + 0xFFFFFFF8 wraps to 0 in 32 bits, which would read the same chunk for ever.
    for (const std::uint32_t size : {0xFFFFFFF8u, 0xFFFFFFF7u, 0xFFFFFFFFu}) {
        const std::string wav = "RIFF" + Le32(100) + "WAVE" + "junk" + Le32(size) + std::string(16, '\0');
        Write(root_ / "Sounds/crafted.wav", wav);
        auto clip = engine::Resources::LoadAudioClip("Sounds/crafted");
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->length, 0.0f) << size;
    }
}

TEST_F(ResourcesTest, PathsLeavingTheAssetsAreRefused) {
    engine::LogCapture log;
    // Covers a direct step up, a step up hidden behind a real folder, an absolute path and an
    // empty one.
    for (const char* path : {"../outside", "Chapters/../../outside", "/etc/passwd", ""}) {
        EXPECT_FALSE(engine::Resources::LoadText(path).has_value()) << path;
    }
    EXPECT_EQ(engine::Resources::LoadSpriteAtlas("../"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "refusing path '../outside'"));
}
