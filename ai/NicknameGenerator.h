#pragma once
// Made-up player names: an adjective, a noun and two digits written together ("GoldOwl07"). The computer
// opponent wears them, and the nickname screen offers them to the player. Words that appear twice in a
// list are drawn twice as often.
#include <array>
#include <string>
#include <string_view>

namespace Corvane {

class NicknameGenerator {
public:
    static constexpr std::array<std::string_view, 100> ADJECTIVES{
        "Bold",   "Chic",   "Cool",  "Dazz",   "Edgy",   "Epic",   "Fair",   "Glam",   "Gold",   "Hip",
        "Hot",    "Icon",   "Jazzy", "Keen",   "Lush",   "Mega",   "Neat",   "Posh",   "Rare",   "Rich",
        "Sassy",  "Slick",  "Snaz",  "Swag",   "Swank",  "Trend",  "Vibe",   "Wavy",   "Wild",   "Zest",
        "Ace",    "Best",   "Boss",  "Brisk",  "Cute",   "Dope",   "Fab",    "Fiery",  "Fine",   "Flash",
        "Fresh",  "Funk",   "Genie", "Happy",  "Idol",   "Jolly",  "Jumpy",  "Kicky",  "Lucky",  "Magic",
        "Merry",  "Nifty",  "Perky", "Pinky",  "Plush",  "Posh",   "Primo",  "Punchy", "Quirky", "Rapid",
        "Ritzy",  "Sassy",  "Saucy", "Shiny",  "Silky",  "Smart",  "Snug",   "Soft",   "Solid",  "Spicy",
        "Spiffy", "Sporty", "Sunny", "Super",  "Swift",  "Tasty",  "Tease",  "Tipsy",  "Top",    "Tricky",
        "Ultra",  "Vamp",   "Wacky", "Witty",  "Zany",   "Zippy",  "Alpha",  "Bling",  "Breezy", "Bright",
        "Classy", "Dreamy", "Fancy", "Feisty", "Groovy", "Hearty", "Lively", "Peachy", "Rosy",   "Royal"};

    static constexpr std::array<std::string_view, 99> NOUNS{
        "Ace",    "Bard",  "Chef",    "Diva",    "Elf",   "Fairy",  "Gem",   "Hero",    "Idol",  "Jewel",  "King",
        "Lion",   "Muse",  "Nova",    "Owl",     "Pixie", "Queen",  "Rose",  "Sage",    "Star",  "Tiger",  "Vixen",
        "Wave",   "Zen",   "Angel",   "Blaze",   "Cloud", "Dream",  "Echo",  "Flair",   "Ghost", "Heart",  "Ivory",
        "Jazz",   "Kiwi",  "Light",   "Melody",  "Nymph", "Opal",   "Pearl", "Quill",   "Rebel", "Spark",  "Tango",
        "Unity",  "Venus", "Whisper", "Xena",    "Yacht", "Zest",   "Bloom", "Charm",   "Dance", "Ember",  "Flame",
        "Glory",  "Honey", "Iris",    "Jolly",   "Karma", "Lotus",  "Magic", "Night",   "Ocean", "Peach",  "Quest",
        "Rhythm", "Silk",  "Twirl",   "Velvet",  "Wind",  "Xanadu", "Yummy", "Zenith",  "Apple", "Breeze", "Crisp",
        "Daisy",  "Echo",  "Frost",   "Glimpse", "Haven", "Ivory",  "Joy",   "Kiss",    "Lark",  "Mist",   "North",
        "Opus",   "Plume", "Quest",   "Sway",    "Tide",  "Unity",  "Vista", "Whisper", "Xoxo",  "Yarn",   "Zephyr"};

    // A random adjective, then a random noun, then a whole number from 0 to 99 in two digits, each drawn
    // from the game's one generator in that order.
    static std::string Generate();
};

}  // namespace Corvane
