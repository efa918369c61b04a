// The pictures the desktop shows of the game: the icons the build draws,
// one at each size of the icon theme, the small ones drawn on whole pixels
// so that their stones' rings and crosses stay sharp instead of blurring
// into the stones' colours; and the screenshots the AppStream metadata
// names, at the sizes it gives.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // 4 bytes a pixel, rows top to bottom
};

// The PNG file at `path`, or an empty picture.
Picture readPicture(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Picture picture;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return picture;
    image.format = PNG_FORMAT_RGBA;
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) == 0) return {};
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    return picture;
}

Picture readIcon(int size) {
    return readPicture(std::string(STEINE_ICON_DIR) + "/" + std::to_string(size) + "x" +
                       std::to_string(size) + "/apps/io.github.steine.Steine.png");
}

TEST(Icons, EverySizeOfTheThemeIsThere) {
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const Picture icon = readIcon(size);
        EXPECT_EQ(std::make_tuple(icon.width, icon.height), std::make_tuple(size, size)) << size;
    }
}

TEST(Icons, SmallSizesAreDrawnOnWholePixels) {
    for (int size : {16, 24, 32}) {
        const Picture icon = readIcon(size);
        ASSERT_EQ(icon.width, size);
        // A scaled-down picture has pixels that are partly clear at the
        // board's rounded corners and blends of two colours at every edge;
        // these hold opaque or clear pixels of a few colours only.
        std::set<uint32_t> colours;
        for (size_t at = 0; at < icon.rgba.size(); at += 4) {
            const uint8_t alpha = icon.rgba[at + 3];
            EXPECT_TRUE(alpha == 0 || alpha == 255) << size << " px, pixel " << at / 4;
            if (alpha == 255) {
                colours.insert(icon.rgba[at] << 16 | icon.rgba[at + 1] << 8 | icon.rgba[at + 2]);
            }
        }
        EXPECT_LE(colours.size(), 8u) << size;
        // The middle of each stone: the ring (left) leaves it in the stone's
        // colour, the cross (right) covers it with the light pattern.
        const auto pixel = [&](int x, int y) {
            const size_t at = (static_cast<size_t>(y) * size + x) * 4;
            return icon.rgba[at] << 16 | icon.rgba[at + 1] << 8 | icon.rgba[at + 2];
        };
        const int quarter = size / 4;
        const int threeQuarters = size - 1 - size / 4;
        for (int y : {quarter, threeQuarters}) {
            EXPECT_NE(pixel(quarter, y), pixel(threeQuarters, y)) << size << " px, row " << y;
        }
        EXPECT_EQ(pixel(threeQuarters, quarter), pixel(threeQuarters, threeQuarters))
            << size << " px: both crosses are light in the middle";
    }
}

// The screenshots of the metadata are in docs/ of the repository, where
// the addresses of the images point; the large one is the game's own
// screenshot at 4 x, each pixel a square of 4 x 4.
TEST(Screenshots, TheMetadataNamesPicturesOfTheirSizesTheGameAt4x) {
    std::ifstream file(std::string(STEINE_SOURCE_DIR) +
                       "/dist/io.github.steine.Steine.metainfo.xml");
    std::ostringstream xml;
    xml << file.rdbuf();
    const std::string text = xml.str();
    const std::regex image(
        R"re(<image type="source" width="(\d+)" height="(\d+)">[^<]*/main/(docs/[^<]+)</image>)re");
    int images = 0;
    for (std::sregex_iterator i(text.begin(), text.end(), image), end; i != end; ++i, ++images) {
        const std::string path = std::string(STEINE_SOURCE_DIR) + "/" + (*i)[3].str();
        const Picture shot = readPicture(path);
        EXPECT_EQ(shot.width, std::stoi((*i)[1])) << path;
        EXPECT_EQ(shot.height, std::stoi((*i)[2])) << path;
        EXPECT_GE(shot.width, 1280) << path << ": software centres show large screenshots";
    }
    EXPECT_GE(images, 1);

    const Picture game = readPicture(std::string(STEINE_SOURCE_DIR) + "/docs/screenshot.png");
    const Picture large =
        readPicture(std::string(STEINE_SOURCE_DIR) + "/docs/screenshot-1280x800.png");
    ASSERT_EQ(std::make_tuple(game.width, game.height), std::make_tuple(320, 200));
    ASSERT_EQ(std::make_tuple(large.width, large.height), std::make_tuple(1280, 800));
    int differing = 0;
    for (int y = 0; y < large.height; ++y) {
        for (int x = 0; x < large.width; ++x) {
            const size_t at = (static_cast<size_t>(y) * large.width + x) * 4;
            const size_t from = (static_cast<size_t>(y / 4) * game.width + x / 4) * 4;
            for (int b = 0; b < 4; ++b) differing += large.rgba[at + b] != game.rgba[from + b];
        }
    }
    EXPECT_EQ(differing, 0) << "docs/screenshot-1280x800.png is not docs/screenshot.png at 4 x: "
                               "scripts/screenshot makes both";
}

}  // namespace
