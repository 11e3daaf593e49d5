/*
 * Checks the art under the bundle's assets/SD folder against the frame names, sizes and animations
 * the tests expect. The tests reach an atlas in two ways: texturesOf reads its XML and divides by
 * the atlas scale, so sizes compare in design units, while sizeOf reads the real pixel size from
 * the baked file or the PNG. No state is shared, and each test loads what it needs again from the
 * folder FC_BUNDLE names.
 */
#include "platform/runtime/Files.h"
#include "platform/runtime/PixelFile.h"

#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace {

const std::filesystem::path kPictures = std::filesystem::path(FC_BUNDLE) / "assets/SD";

/// A texture as the game measures it, in design units.
struct Texture {
    double width;
    double height;
    /// The smallest transparent margin that was trimmed from a side.
    double margin;
};

// Maps each texture name of an atlas to its untrimmed size and margin. A repeated name overwrites
// the earlier entry, so the size of the map counts distinct names.
std::map<std::string, Texture> texturesOf(const std::string& atlas)
{
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file((kPictures / (atlas + ".xml")).c_str())) << atlas;
    // An atlas without a scale attribute counts as scale 1, which keeps the division below from
    // meeting a zero for a missing value.
    const double scale = document.first_child().attribute("scale").as_double(1);
    std::map<std::string, Texture> textures;
    for (const pugi::xml_node node : document.first_child()) {
        const auto number = [&](const char* name) { return node.attribute(name).as_double() / scale; };
        // The frame offsets are stored negated, and a missing attribute reads as 0. With scale 2,
        // frameX -4, width 20 and frameWidth 30, left is 2, the region is 10 wide in a frame of
        // 15, and the right margin is 15 - 2 - 10 = 3. An untrimmed texture has no frame
        // attributes, so max falls back on its own size and its margin is 0.
        const double left = -number("frameX"), top = -number("frameY");
        const double width = std::max(number("width"), number("frameWidth"));
        const double height = std::max(number("height"), number("frameHeight"));
        textures[node.attribute("name").value()] = {
            width, height, std::min({left, top, width - left - number("width"), height - top - number("height")})};
    }
    return textures;
}

/// The match's atlases are baked as pixel files, the city's as PNGs.
std::array<double, 2> sizeOf(const std::string& atlas)
{
    const std::filesystem::path pixels = kPictures / (atlas + ".pixels");
    if (std::filesystem::exists(pixels)) {
        const fc::Bitmap bitmap = fc::PixelFile::decode(fc::Files::read(pixels));
        return {double(bitmap.width), double(bitmap.height)};
    }
    // A PNG's width and height are two big-endian words at byte 16.
    std::ifstream png(kPictures / (atlas + ".png"), std::ios::binary);
    png.seekg(16);
    std::array<double, 2> size{};
    // Bytes 0 to 3 build the width and 4 to 7 the height, so both sums must start at zero. The
    // bytes 0, 0, 4, 0 give 4 * 256 = 1024.
    for (int i = 0; i < 8; ++i)
        size[i / 4] = size[i / 4] * 256 + png.get();
    // A missing or short file leaves the stream in a failed state, so it is reported here by name
    // and not only through an odd size.
    EXPECT_TRUE(png) << atlas;
    return size;
}

// Counts four bytes for each pixel of the atlas, used or not, and takes a megabyte as 1e6 bytes:
// 2048 by 2048 comes to about 16.8.
double megabytesOf(const std::vector<std::string>& atlases)
{
    double bytes = 0;
    for (const std::string& atlas : atlases) {
        const auto [width, height] = sizeOf(atlas);
        bytes += 4 * width * height;
    }
    return bytes / 1e6;
}

TEST(WorldArt, EachSideHasEveryFrameWholeAndNothingElse)
{
    // Each row holds an animation, its frames in one position and its number of positions.
    const std::vector<std::tuple<std::string, int, int>> animations{
        {"idle", 10, 3},        {"run", 24, 5},       {"sprint", 20, 5},         {"tackle", 12, 3},
        {"jump_tackle", 14, 3}, {"dribble", 24, 5},   {"fall", 11, 3},           {"stand", 9, 3},
        {"shoot", 19, 3},       {"goal_idle", 11, 1}, {"goal_crab", 15, 2},      {"goal_jump", 15, 2},
        {"goal_stand", 11, 2},  {"defeat", 10, 3},    {"celebration_run", 23, 1}};
    for (const char* side : {"player_blue", "player_red"}) {
        const auto textures = texturesOf(side);
        // 711 is the sum of frames times positions over the table above. Together with the lookups
        // below it proves that no other name is in the atlas.
        EXPECT_EQ(textures.size(), 711u);
        for (const auto& [animation, frames, positions] : animations)
            for (int i = 0; i < frames * positions; ++i) {
                // Positions count from 1 and frames from 0: with 10 frames to a position, i = 12
                // is "position_2/02".
                const std::string name = fmt::format("{}/position_{}/{:02}", animation, 1 + i / frames, i % frames);
                // This must stop the test, because at() on the next line throws for a missing
                // name.
                ASSERT_TRUE(textures.contains(name)) << name;
                // A margin of 0 would mean that the picture reaches the edge of its frame on some
                // side.
                EXPECT_GT(textures.at(name).margin, 0) << name << " is cut off by its frame";
            }
    }
}

TEST(WorldArt, EverySkinIsAsWideAsItsPlot)
{
    auto buildings = texturesOf("buildings"), stadiums = texturesOf("buildings_stadium");
    for (int skin = 1; skin <= 10; ++skin) {
        // Looking up a missing name inserts a texture of width 0, so an absent skin fails this
        // comparison too. That insertion is why the maps are not const.
        EXPECT_EQ(stadiums[fmt::format("stadium_{}", skin)].width, 4 * 151) << skin;
        for (const char* type : {"bank", "guild", "heal", "junior", "recruiter", "shop", "strategy", "training"})
            EXPECT_EQ(buildings[fmt::format("{}_{}", type, skin)].width, 4 * 39) << type << skin;
    }
}

TEST(WorldArt, SkeletonsHaveTheirAnimationsAndPictures)
{
    // The prefix goes before an attachment's name to give its texture's name in the atlas.
    struct Case {
        std::string skeleton, atlas, prefix;
        std::vector<std::string> animations;
    };
    const Case cases[]{
        {"map", "map_anim", "", {"water", "cars", "trees", "fountains", "phare", "vedette", "vedette_2"}},
        {"sky", "map_anim", "", {"birds"}},
        {"helicopter", "map_anim", "helicopter/", {"helicopter_gift", "helicopter_usegift", "helicopter_nogift"}},
        {"buildings", "buildings", "anim/", {"upgrade", "upgrade_stadium"}}};
    for (const auto& [skeleton, atlas, prefix, animations] : cases) {
        const auto file = nlohmann::json::parse(std::ifstream(kPictures / "anim" / (skeleton + ".json")));
        for (const std::string& animation : animations)
            EXPECT_TRUE(file.at("animations").contains(animation)) << animation;
        const auto textures = texturesOf(atlas);
        // An attachment with vertices of its own needs no picture; any other must find its texture
        // in the atlas.
        for (const auto& [name, attachment] : file.at("attachments").items())
            EXPECT_TRUE(attachment.contains("vertices") || textures.contains(prefix + name)) << name;
    }
}

TEST(WorldArt, TheMatchOpensItsBakedAtlasesWithEveryRegionInside)
{
    for (const char* atlas : {"stadium", "player_blue", "player_red"}) {
        const auto [width, height] = sizeOf(atlas);
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file((kPictures / (std::string(atlas) + ".xml")).c_str())) << atlas;
        EXPECT_EQ(document.first_child().attribute("imagePath").as_string(), std::string(atlas) + ".pixels");
        for (const pugi::xml_node node : document.first_child()) {
            // Regions are compared as stored, without the scale, because sizeOf also counts raw
            // pixels.
            EXPECT_LE(node.attribute("x").as_double() + node.attribute("width").as_double(), width) << atlas;
            EXPECT_LE(node.attribute("y").as_double() + node.attribute("height").as_double(), height) << atlas;
        }
    }
}

TEST(WorldArt, TheCityAndTheMatchEachFitTheTextureBudget)
{
    // The two groups are measured apart, so each may come near 160 megabytes whatever the other
    // takes.
    EXPECT_LT(megabytesOf({"map", "map_anim", "buildings", "buildings_stadium"}), 160);
    EXPECT_LT(megabytesOf({"stadium", "player_blue", "player_red"}), 160);
}

} // namespace
