/*
 * Turns asset paths without extensions into files under the assets folder and builds text, sprite,
 * atlas and audio objects from them. Single-file loaders go through Resolve, which refuses paths
 * that leave the folder and tries extensions in order; the atlas loader applies the same path
 * check to a folder. Images and sounds are not decoded: sprites and clips carry the file path plus
 * a size or length taken from the file's headers where the format allows it.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

bool SafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    fs::path p{std::string(path)};
    // Whole path components are compared, so "a..b" passes, while "a/../b" is refused even though
    // it would stay inside the assets.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

std::string LastPart(std::string_view path) {
    auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string Stem(const fs::path& p) {
    return p.stem().string();
}

// Binary mode keeps the bytes and offsets exact for the header parsers. An empty file counts as
// read: inserting no characters sets a fail bit on ss, not on the input stream tested at the end.
bool ReadAll(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = std::move(ss).str();
    return !in.bad();
}

// PNG stores numbers with the high byte first: 00 00 01 00 gives 256. The casts come before the
// shifts so that a high byte of 0x80 or more does not shift into the sign of an int.
std::uint32_t BigEndian32(const unsigned char* b) {
    return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
}

std::uint32_t LittleEndian32(const unsigned char* b) {
    return (std::uint32_t{b[3]} << 24) | (std::uint32_t{b[2]} << 16) | (std::uint32_t{b[1]} << 8) | b[0];
}

// Width and height from a PNG's header chunk; zero when the file is not a PNG.
Rect PngRect(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    // 24 bytes cover the signature, the first chunk's length and type (at 12), the width (at 16)
    // and the height (at 20). A shorter file fails here and gets the empty rectangle.
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return {};
    static constexpr unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (!std::equal(sig, sig + 8, head) || std::string_view(reinterpret_cast<char*>(head + 12), 4) != "IHDR")
        return {};
    return {0, 0, static_cast<float>(BigEndian32(head + 16)), static_cast<float>(BigEndian32(head + 20))};
}

// Seconds of sound in a PCM WAV file; 0 when the layout is not understood.
float WavLength(const fs::path& file) {
    std::string bytes;
    if (!ReadAll(file, bytes) || bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 ||
        bytes.compare(8, 4, "WAVE") != 0)
        return 0.0f;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    std::uint32_t byteRate = 0;
    std::size_t at = 12;
    // Walks the RIFF chunks, each an id of 4 bytes, a size of 4 bytes and a body. Bodies are
    // padded to an even length, so a size of 5 advances 8 + 5 + 1 = 14 bytes.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = LittleEndian32(b + at + 4);
        const std::string_view id(bytes.data() + at, 4);
        // The byte rate sits 8 bytes into the format body, so 12 body bytes must be present. A
        // data chunk met before any format chunk gives a length of 0.
        if (id == "fmt " && at + 8 + 12 <= bytes.size()) byteRate = LittleEndian32(b + at + 8 + 8);
        if (id == "data") {
            const std::size_t available = bytes.size() - (at + 8);
            // The declared size may exceed what the file holds, so it is capped. With a byte rate
            // of 88200, 176400 bytes of data last 2 seconds.
            const std::size_t dataSize = std::min<std::size_t>(size, available);
            return byteRate ? static_cast<float>(static_cast<double>(dataSize) / byteRate) : 0.0f;
        }
        // In 64 bits: a chunk size near 2^32 must not wrap the step back to where it started.
        at += 8 + static_cast<std::uint64_t>(size) + (size & 1u);
    }
    return 0.0f;
}

}  // namespace

std::string Resources::Resolve(std::string_view path, std::initializer_list<std::string_view> extensions) {
    if (!SafeRelative(path)) {
        Log::Warning("Resources: refusing path '" + std::string(path) + "'");
        return {};
    }
    const fs::path base = fs::path(Application::assetsPath()) / std::string(path);
    std::error_code ec;
    // The first existing file wins, so the caller's order sets the priority. An empty result means
    // either refused or not found, but only a refusal is logged here.
    for (std::string_view ext : extensions) {
        fs::path candidate = base;
        // Appends to the name instead of replacing an extension, so "v1.2" becomes "v1.2.txt" and
        // keeps its ".2".
        candidate += std::string(ext);
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

std::optional<TextAsset> Resources::LoadText(std::string_view path) {
    const std::string file = Resolve(path, {".txt", ".json", ".csv", ".bytes", ""});
    // A missing resource returns null quietly; one that exists but cannot be read also logs a
    // warning.
    if (file.empty()) return std::nullopt;
    std::optional<std::string> text = ReadTextFile(file);
    if (!text) {
        Log::Warning("Resources: could not read '" + file + "'");
        return std::nullopt;
    }
    return TextAsset{LastPart(path), std::move(*text)};
}

std::optional<std::string> Resources::ReadTextFile(const std::string& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::string text;
    if (!ReadAll(file, text)) return std::nullopt;
    // An editor's byte-order mark would otherwise become part of the first word of a word list.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
    const std::string file = Resolve(path, {".png", ".jpg", ".jpeg", ""});
    if (file.empty()) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = LastPart(path);
    sprite->texturePath = file;
    // Only PNG headers are understood, so a JPEG sprite keeps a zero-sized rectangle.
    sprite->rect = PngRect(file);
    return sprite;
}

std::shared_ptr<SpriteAtlas> Resources::LoadSpriteAtlas(std::string_view path) {
    if (!SafeRelative(path)) {
        Log::Warning("Resources: refusing path '" + std::string(path) + "'");
        return nullptr;
    }
    const fs::path dir = fs::path(Application::assetsPath()) / std::string(path);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return nullptr;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string ext = entry.path().extension().string();
        // The comparison is case-sensitive, so "A.PNG" is skipped. A folder without matching
        // images still gives an atlas, just an empty one.
        if (entry.is_regular_file() && (ext == ".png" || ext == ".jpg" || ext == ".jpeg"))
            files.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting keeps the sprite order the same on every
    // run.
    std::sort(files.begin(), files.end());
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name = LastPart(path);
    for (const auto& f : files) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = Stem(f);
        sprite->texturePath = f.string();
        sprite->rect = PngRect(f);
        atlas->sprites.push_back(std::move(sprite));
    }
    return atlas;
}

std::shared_ptr<AudioClip> Resources::LoadAudioClip(std::string_view path) {
    const std::string file = Resolve(path, {".wav", ".ogg", ".mp3", ""});
    if (file.empty()) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = LastPart(path);
    clip->path = file;
    // Tests the resolved file, so a WAV found by its bare name is measured too. Other formats keep
    // the clip's default length.
    if (fs::path(file).extension() == ".wav") clip->length = WavLength(file);
    return clip;
}

}  // namespace engine
