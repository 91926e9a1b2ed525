#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Sprite.h"

namespace engine {

/// A text resource.
struct TextAsset {
    /// The last part of the path ("CHAPTERS_EN" of "Chapters/CHAPTERS_EN").
    std::string name;
    std::string text;
};

/// Resources of the shipped assets folder, by path relative to it and without extension
/// ("Chapters/CHAPTERS_EN" finds Chapters/CHAPTERS_EN.txt, .json, .csv, .bytes or the bare name).
/// Absolute paths and paths with ".." are refused with a warning: they would leave the assets.
class Resources {
public:
    static std::optional<TextAsset> LoadText(std::string_view path);
    /// A whole text file read as `LoadText` reads a resource (a leading byte-order mark dropped), for
    /// tools that take files by their own path; null when it is not a readable regular file.
    static std::optional<std::string> ReadTextFile(const std::string& file);
    /// An image file (.png, .jpg); the size is read from PNG headers.
    static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    /// A folder of images; each becomes a sprite named after its file, in name order.
    static std::shared_ptr<SpriteAtlas> LoadSpriteAtlas(std::string_view path);
    /// A sound file (.wav, .ogg, .mp3).
    static std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path);
    /// The file the path resolves to with one of the extensions, or empty.
    static std::string Resolve(std::string_view path, std::initializer_list<std::string_view> extensions);
};

}  // namespace engine
