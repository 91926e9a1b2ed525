#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Glyphor {

/// The animal names the opponents' names and the player's default nickname are made from.
class FakeLeaderboardData {
public:
    static constexpr std::array<std::string_view, 31> names = {
        "Fuzzy Bunny",    "Curious Cat",        "Playful Puppy",   "Sleepy Bear",        "Happy Hamster",
        "Silly Squirrel", "Sweet Mouse",        "Lazy Lion",       "Mischievous Monkey", "Jolly Giraffe",
        "Furry Fox",      "Bouncing Bee",       "Cheeky Chipmunk", "Happy Hedgehog",     "Busy Bat",
        "Dreamy Deer",    "Playful Quibbet",    "Jolly Jellyfish", "Lively Lizard",      "Perky Pig",
        "Sly Snake",      "Energetic Elephant", "Chirpy Chick",    "Bold Buffalo",       "Curious Cow",
        "Shiny Shark",    "Whimsical Whale",    "Lazy Leopard",    "Busy Beaver",        "Silly Seal",
        "Cute Quibbet"};

    /// A name of the table, a blank and a number 1..999, drawn in that order from the boards'
    /// random source.
    static std::string GetRandomName();
};

}  // namespace Glyphor
