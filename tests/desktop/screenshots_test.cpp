// Where F12 saves and what it writes: the pictures directory that
// user-dirs.dirs names (else the user directory), the picture at the
// screen's own size or scaled as a window shows it, and the home those
// directories start from.
#include <gtest/gtest.h>
#include <png.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/environment.h"
#include "platform/files/files.h"
#include "platform/sdl/sdl_screenshots.h"
#include "platform/sdl/sdl_settings.h"
#include "support/temp_dir.h"

namespace {

// The file's text and the home directory are passed in, so the cases need neither a file nor HOME.
// An empty result stands for no usable directory.
TEST(PicturesDirectory, ReadFromUserDirsAsTheDesktopWritesIt) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // A trailing slash is cut, an escaped quote loses its backslash, and the later of two
    // assignments wins. The slash matters for the home directory too: "$HOME/" comes down to
    // /home/eva, the home itself, and so gives an empty result.
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/eva/Pictures"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         "/home/eva/Bilder"},
        {"XDG_PICTURES_DIR=\"/data/photos/\"\n", "/data/photos"},
        {"XDG_PICTURES_DIR=\"$HOME/My \\\"Shots\\\"\"\n", "/home/eva/My \"Shots\""},
        {"XDG_PICTURES_DIR=\"$HOME/a\"\nXDG_PICTURES_DIR=\"$HOME/b\"\n", "/home/eva/b"},
        // The home directory itself means the desktop has none.
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", ""},
        {"XDG_PICTURES_DIR=\"$HOME\"\n", ""},
        // Not the file's form: relative, unquoted, another variable.
        {"XDG_PICTURES_DIR=\"Pictures\"\n", ""},
        {"XDG_PICTURES_DIR=$HOME/Pictures\n", ""},
        {"XDG_PICTURES_DIR=\"$HOMEPAGE/x\"\n", ""},
        {"#XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(picturesDirectory(c.text, "/home/eva"), c.expected) << c.text;
    }
}

// The same question is asked after each change on the disk, so an answer kept from an earlier call
// would fail here.
TEST(ScreenshotDirectory, SteineInThePicturesDirectoryElseTheUserDirectory) {
    TempDir dir;
    const std::string user = dir.file("user");
    std::filesystem::create_directories(user);
    std::filesystem::create_directories(dir.file("config"));
    ScopedEnvironment environment;
    environment.set("XDG_CONFIG_HOME", dir.file("config").c_str());
    environment.set("HOME", dir.path.c_str());
    setFileDirectories(dir.file("data"), user);

    EXPECT_EQ(screenshotDirectory(), user) << "no user-dirs.dirs";

    // The unnamed stream closes at the end of the statement, so its line is in the file before the
    // directory is asked for again.
    std::ofstream(dir.file("config/user-dirs.dirs")) << "XDG_PICTURES_DIR=\"$HOME/Pix\"\n";
    const std::string expected = dir.file("Pix/Steine");
    EXPECT_EQ(screenshotDirectory(), expected);
    // Nothing here made Pix or Steine: asking for the directory creates both.
    EXPECT_TRUE(std::filesystem::is_directory(expected)) << "created on the first screenshot";

    // A pictures directory that cannot be made: the user directory.
    std::filesystem::remove_all(dir.file("Pix"));
    // A plain file now has the name Pix, so no directory Steine can be made beneath it. The
    // directory of that name had to go first.
    writeBytes(dir.file("Pix"), {0});
    EXPECT_EQ(screenshotDirectory(), user);
    // These directories are not held by this test's objects; left set, they would still name its
    // temporary directory for the tests that follow.
    setFileDirectories("", "");
}

TEST(ScreenshotScale, NamesAndSizes) {
    // No case expects 7, so the first check shows that the value was written.
    int scale = 7;
    EXPECT_TRUE(screenshotScaleNamed("window", &scale));
    EXPECT_EQ(scale, ScreenshotAtWindowScale);
    EXPECT_TRUE(screenshotScaleNamed("16", &scale));
    EXPECT_EQ(scale, 16);
    // 0 and 17 lie just outside the accepted numbers, and the word counts in lower case only. A
    // refused name leaves the caller's scale alone, here the 16 taken last.
    for (const char* bad : {"0", "17", "-1", "2x", "", "Window"}) {
        EXPECT_FALSE(screenshotScaleNamed(bad, &scale)) << bad;
        EXPECT_EQ(scale, 16);
    }
    EXPECT_EQ(screenshotScaleName(ScreenshotAtWindowScale), "window");
    EXPECT_EQ(screenshotScaleName(3), "3");

    struct Case {
        int scale, windowWidth, windowHeight, width, height;
    };
    // Scale 1 is the screen's own 320 x 200. From 2 on the picture has the 4:3 shape, 320 by 240
    // times the scale: 5 gives 1600 x 1200, whatever the window's size. The window scale takes the
    // window's size as it is.
    const Case cases[] = {
        {1, 960, 720, 320, 200},
        {2, 960, 720, 640, 480},
        {5, 0, 0, 1600, 1200},
        {ScreenshotAtWindowScale, 1000, 750, 1000, 750},
        {ScreenshotAtWindowScale, 0, 0, 320, 200},  // no window shown yet
    };
    for (const Case& c : cases) {
        int width = 0;
        int height = 0;
        screenshotSize(c.scale, c.windowWidth, c.windowHeight, &width, &height);
        EXPECT_EQ(width, c.width) << c.scale;
        EXPECT_EQ(height, c.height) << c.scale;
    }
}

// A width of 0 means the file could not be read, so tests check the width before they call at(),
// which does not check its range.
struct ReadPicture {
    int width = 0;
    int height = 0;
    png_uint_32 format = 0;
    std::vector<uint8_t> rgb;
    uint32_t at(int x, int y) const {
        // Rows follow each other without padding, 3 bytes a pixel: (1, 1) in a picture 320 wide
        // starts at byte (320 + 1) * 3 = 963.
        const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        return uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
    }
};

ReadPicture readPicture(const std::string& path) {
    ReadPicture picture;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return picture;
    // The file's own format has to be kept before the next line asks libpng for plain RGB; it
    // tells an indexed picture from a true colour one.
    picture.format = image.format;
    image.format = PNG_FORMAT_RGB;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    // The size follows from the format set above: 320 x 200 in RGB takes 192000 bytes.
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) == 0) {
        picture.width = 0;
    }
    return picture;
}

// A screen of four quarters in colours 1..4 (red, green, blue, white).
class ScreenshotPicture : public ::testing::Test {
protected:
    void SetUp() override {
        // Palette levels run from 0 to 63; the tests expect 63 to come out as 0xFF in the file.
        const uint8_t colours[4][3] = {{63, 0, 0}, {0, 63, 0}, {0, 0, 63}, {63, 63, 63}};
        for (int i = 0; i < 4; ++i) {
            // Colour 0 is skipped and stays black, which the bars of integer scaling are checked
            // against. Green, i = 1, fills bytes 6 to 8.
            for (int c = 0; c < 3; ++c) palette[3 * (i + 1) + c] = colours[i][c];
        }
        for (int y = 0; y < ScreenHeight; ++y) {
            for (int x = 0; x < ScreenWidth; ++x) {
                // Each comparison adds as 0 or 1: the top left is 1, the top right 2, the bottom
                // left 3, and the bottom right 1 + 1 + 2 = 4.
                screen[y * ScreenWidth + x] =
                    static_cast<uint8_t>(1 + (x >= ScreenWidth / 2) + 2 * (y >= ScreenHeight / 2));
            }
        }
    }

    TempDir dir;
    uint8_t screen[ScreenBytes] = {};
    uint8_t palette[768] = {};
};

TEST_F(ScreenshotPicture, AtTheScreensSizeTheIndexedPictureAsDrawn) {
    const std::string path = dir.file("shot.png");
    ASSERT_TRUE(writeScreenshot(path, screen, palette, ScreenWidth, ScreenHeight, Scaling::Sharp));
    const ReadPicture picture = readPicture(path);
    ASSERT_EQ(picture.width, ScreenWidth);
    ASSERT_EQ(picture.height, ScreenHeight);
    EXPECT_NE(picture.format & PNG_FORMAT_FLAG_COLORMAP, 0u) << "indexed, as the display is";
    EXPECT_EQ(picture.at(0, 0), 0xFF0000u);
    EXPECT_EQ(picture.at(319, 0), 0x00FF00u);
    EXPECT_EQ(picture.at(0, 199), 0x0000FFu);
    EXPECT_EQ(picture.at(319, 199), 0xFFFFFFu);

    // Never over a file or through a link already there, at any size.
    std::filesystem::create_symlink(dir.file("elsewhere.png"), dir.file("planted.png"));
    // The link's target does not exist, so a write that followed the link would create
    // elsewhere.png. Both sizes are tried because one is written indexed and the other scaled.
    for (const std::string& taken : {path, dir.file("planted.png")}) {
        EXPECT_FALSE(writeScreenshot(taken, screen, palette, 640, 480, Scaling::Sharp)) << taken;
        EXPECT_FALSE(
            writeScreenshot(taken, screen, palette, ScreenWidth, ScreenHeight, Scaling::Sharp))
            << taken;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("elsewhere.png")));
    EXPECT_EQ(readPicture(path).width, ScreenWidth);
}

TEST_F(ScreenshotPicture, APictureThatCannotBeWrittenWholeLeavesNoFile) {
    // A disk that takes only 100 more bytes per file, as a full disk does
    // part way through the picture: the write fails and its file goes.
    for (int width : {ScreenWidth, 640}) {
        SCOPED_TRACE(width);
        const std::string path = dir.file("cut.png");
        std::fflush(nullptr);
        // The limit is set in a child process, since a lowered hard limit cannot be raised again
        // without privileges and would hold for the rest of the test run.
        const pid_t child = ::fork();
        // With SIGXFSZ ignored, a write beyond the limit returns an error instead of killing the
        // child. The child leaves through _exit, so it runs neither the remaining tests nor the
        // destructor of the shared temporary directory.
        if (child == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{100, 100};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(77);
            const int height = width == ScreenWidth ? ScreenHeight : 480;
            ::_exit(writeScreenshot(path, screen, palette, width, height, Scaling::Sharp) ? 1 : 0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // The child's exit code is 0 when the write failed as wanted, 1 when it claimed success,
        // and 77 when the limit could not be set.
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot limit the file size here";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the write reported success";
        // The second width uses the same name, so a file left by the first would make its write
        // fail for another reason.
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

TEST(ScreenshotName, NeverRunsOutWithinOneSecond) {
    TempDir dir;
    EXPECT_EQ(freeScreenshotPath(dir.path, "20270105-001500"),
              dir.path + "/steine-20270105-001500.png");
    writeBytes(dir.path + "/steine-20270105-001500.png", {});
    // The first name has no number and the next one is 2, so with 150 names taken the free one
    // ends in 151.
    for (int n = 2; n <= 150; ++n) {
        writeBytes(dir.path + "/steine-20270105-001500-" + std::to_string(n) + ".png", {});
    }
    EXPECT_EQ(freeScreenshotPath(dir.path, "20270105-001500"),
              dir.path + "/steine-20270105-001500-151.png");
    // A dangling link takes its name too.
    std::filesystem::create_symlink(dir.path + "/nowhere",
                                    dir.path + "/steine-20270105-001500-151.png");
    // A check that follows links would call this name free, but writeScreenshot refuses a link and
    // the screenshot would be lost.
    EXPECT_EQ(freeScreenshotPath(dir.path, "20270105-001500"),
              dir.path + "/steine-20270105-001500-152.png");
}

TEST_F(ScreenshotPicture, ScaledInTheWindowsShapeAndScaling) {
    struct Case {
        Scaling scaling;
        int width, height;
        int pictureTop;  // integer scaling leaves bars above and below
    };
    // 640 x 480: sharp fills it; integer scaling fits 2 x 2 pixels a
    // screen pixel, 640 x 400, with bars of 40 rows.
    const Case cases[] = {{Scaling::Sharp, 640, 480, 0},
                          {Scaling::Nearest, 960, 720, 0},
                          {Scaling::Integer, 640, 480, 40}};
    for (const Case& c : cases) {
        // Sharp and integer scaling share the size 640 x 480; without the scaling in the name the
        // second write would meet the first one's file and be refused.
        const std::string path =
            dir.file("scaled-" + std::to_string(c.width) + "-" + scalingName(c.scaling) + ".png");
        ASSERT_TRUE(writeScreenshot(path, screen, palette, c.width, c.height, c.scaling));
        const ReadPicture picture = readPicture(path);
        ASSERT_EQ(picture.width, c.width);
        ASSERT_EQ(picture.height, c.height);
        const int top = c.pictureTop;
        // The picture's last row: with bars of 40 in 480 rows it is 480 - 1 - 40 = 439.
        const int bottom = c.height - 1 - c.pictureTop;
        EXPECT_EQ(picture.at(0, top), 0xFF0000u);
        EXPECT_EQ(picture.at(c.width - 1, top), 0x00FF00u);
        EXPECT_EQ(picture.at(0, bottom), 0x0000FFu);
        EXPECT_EQ(picture.at(c.width - 1, bottom), 0xFFFFFFu);
        // The quarters meet in the middle: the 4:3 picture, not 16:10.
        EXPECT_EQ(picture.at(c.width / 2 - 2, c.height / 2 - 2), 0xFF0000u);
        // The two points leave out the pixels at the seam, where sharp scaling may blend colours:
        // at 640 x 480 they are (318, 238) and (321, 241).
        EXPECT_EQ(picture.at(c.width / 2 + 1, c.height / 2 + 1), 0xFFFFFFu);
        if (top > 0) {
            EXPECT_EQ(picture.at(0, 0), 0u);
            EXPECT_EQ(picture.at(c.width - 1, c.height - 1), 0u);
        }
    }
}

}  // namespace

namespace {

// A relative HOME or XDG_CONFIG_HOME would name a place under the working
// directory: both are passed over, for the password database's home.
TEST(HomeDirectory, RelativePathsArePassedOver) {
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    // The path is copied because a later lookup in the password database may overwrite the entry.
    const std::string home = entry->pw_dir;
    ScopedEnvironment environment;
    environment.set("HOME", "relative/home");
    environment.set("XDG_CONFIG_HOME", "relative/config");
    EXPECT_EQ(homeDirectory(), home);
    EXPECT_EQ(settingsDirectory(), home + "/.config/steine");
    // XDG_CONFIG_HOME is still relative, so the settings directory now follows the absolute HOME.
    environment.set("HOME", "/absolute/home");
    EXPECT_EQ(homeDirectory(), "/absolute/home");
    EXPECT_EQ(settingsDirectory(), "/absolute/home/.config/steine");
}

}  // namespace
