/*
 * Works out where a screenshot goes, what it is called and how large it is, then writes the PNG.
 * The directory comes from the desktop's user-dirs.dirs text, parsed as a small subset of shell
 * syntax, with the user directory as the fallback. The name is found by trying paths until none is
 * held. The picture is written either as the raw indexed screen or by running the same scale map
 * as the window into a memory buffer.
 */
#include "platform/sdl/sdl_screenshots.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/files/files.h"
#include "platform/platform.h"
#include "platform/png/png_writer.h"
#include "platform/sdl/sdl_command_line.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* WindowScaleName = "window";
constexpr const char* PicturesKey = "XDG_PICTURES_DIR";
constexpr const char* ScreenshotFolder = "Steine";

// A value of user-dirs.dirs: "..." with shell escapes; false when it is not
// quoted.
bool unquoted(const std::string& value, std::string* text) {
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return false;
    text->clear();
    for (size_t i = 1; i + 1 < value.size(); ++i) {
        if (value[i] == '\\' && i + 2 < value.size()) ++i;
        *text += value[i];
    }
    return true;
}

// A lone "/" stays as it is, so the root directory does not turn into an empty path.
std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string userDirsText() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const std::string home = homeDirectory();
    std::string dir;
    // A relative XDG_CONFIG_HOME counts as unset, the same rule as in settingsDirectory().
    if (xdg != nullptr && xdg[0] == '/') {
        dir = xdg;
    } else if (!home.empty()) {
        dir = home + "/.config";
    } else {
        return {};
    }
    std::ifstream file(dir + "/user-dirs.dirs", std::ios::binary);
    if (!file) return {};
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

bool screenshotScaleNamed(const char* text, int* scale) {
    if (std::strcmp(text, WindowScaleName) == 0) {
        *scale = ScreenshotAtWindowScale;
        return true;
    }
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    // errno catches numbers too large for a long. "0" is refused although ScreenshotAtWindowScale
    // is 0: that scale is reached by its name alone.
    if (end == text || *end != '\0' || errno != 0 || value < 1 || value > LargestScale) {
        return false;
    }
    *scale = static_cast<int>(value);
    return true;
}

std::string screenshotScaleName(int scale) {
    return scale == ScreenshotAtWindowScale ? std::string(WindowScaleName) : std::to_string(scale);
}

std::string picturesDirectory(const std::string& userDirsText, const std::string& home) {
    std::istringstream lines(userDirsText);
    std::string line;
    std::string found;
    while (std::getline(lines, line)) {
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        const size_t equals = line.find('=', first);
        // The key is compared up to the equals sign, so a blank before the sign makes the line one
        // that does not count, as in a shell.
        if (equals == std::string::npos || line.substr(first, equals - first) != PicturesKey) {
            continue;
        }
        std::string value = line.substr(equals + 1);
        // For a value of blanks only, find_last_not_of gives npos, and npos + 1 is 0: the whole
        // value is erased and unquoted() then refuses it.
        value.erase(value.find_last_not_of(" \t\r") + 1);
        std::string path;
        if (!unquoted(value, &path)) continue;
        // $HOME must end the path or be followed by a slash. "$HOMEX/a" is not replaced and then
        // fails the test for an absolute path.
        if (path.rfind("$HOME", 0) == 0 && (path.size() == 5 || path[5] == '/')) {
            if (home.empty()) continue;
            path.replace(0, 5, home);
        }
        if (path.empty() || path[0] != '/') continue;
        found = withoutTrailingSlashes(path);  // the last line counts, as in a shell
    }
    // Both sides lose their trailing slashes first, so "$HOME/" is recognised as the home
    // directory too.
    if (found.empty() || found == withoutTrailingSlashes(home)) return {};
    return found;
}

std::string screenshotDirectory() {
    const std::string pictures = picturesDirectory(userDirsText(), homeDirectory());
    if (!pictures.empty()) {
        std::string dir = pictures + "/";
        dir += ScreenshotFolder;
        std::error_code error;
        fs::create_directories(dir, error);
        // The outcome of create_directories is not looked at; what counts is whether a directory
        // is there now. If a plain file holds the name, the user directory is used.
        if (fs::is_directory(dir, error)) return dir;
    }
    return userDirectory();
}

void screenshotSize(int scale, int windowWidth, int windowHeight, int* width, int* height) {
    if (scale == ScreenshotAtWindowScale && windowWidth > 0 && windowHeight > 0) {
        *width = windowWidth;
        *height = windowHeight;
    } else if (scale >= 2) {
        *width = scale * ScreenWidth;
        *height = scale * ScreenWidth * 3 / 4;
    } else {
        *width = ScreenWidth;
        *height = ScreenHeight;
    }
}

std::string freeScreenshotPath(const std::string& dir, const std::string& stamp) {
    const std::string base = dir + "/steine-" + stamp;
    std::string path = base + ".png";
    // Anything at the path, a dangling link too, takes the name.
    struct stat info {};
    // The loop ends at the first path lstat cannot report on. The name is not reserved by this, so
    // writeScreenshot() can still return false for it.
    for (long n = 2; ::lstat(path.c_str(), &info) == 0; ++n) {
        path = base + "-" + std::to_string(n) + ".png";
    }
    return path;
}

bool writeScreenshot(const std::string& path, const uint8_t* screen, const uint8_t* palette6bit,
                     int width, int height, Scaling scaling) {
    // The size decides, not the scale: a window picture of exactly 320 x 200 is written indexed as
    // well.
    if (width == ScreenWidth && height == ScreenHeight) {
        return writePng(path, screen, width, height, palette6bit, true);
    }
    // Entry 255 shows black, as on the display.
    uint32_t colours[256];
    for (int i = 0; i < 256; ++i) {
        auto widen = [&](int c) {
            const uint32_t v = i == 255 ? 0 : palette6bit[i * 3 + c] & 63u;
            // Spreads 0..63 over 0..255, rounding down: 63 becomes 255 and 32 becomes 129.
            return v * 255 / 63;
        };
        colours[i] = 0xFF000000u | widen(0) << 16 | widen(1) << 8 | widen(2);
    }
    ScaleMap map;
    setUpScaleMap(map, width, height, scaling);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    // Bars and picture cover separate parts of the buffer and together fill it. With integer
    // scaling 960 x 720 holds a picture of 960 x 600, leaving 60 black rows above and below.
    fillBars(map, 0xFF000000u, pixels.data(), width);
    scaleRect(screen, colours, map, WholeScreen, pixels.data(), width);
    return writePngRgb(path, pixels.data(), width, height, true);
}
