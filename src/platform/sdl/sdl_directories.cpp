// Where the SDL backend's file services look: the game data, searched for
// in a fixed order of directories, and the player's own directory under
// $XDG_DATA_HOME.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "platform/files/files.h"
#include "platform/sdl/sdl_backend.h"

namespace fs = std::filesystem;

namespace {

// Without these two nothing of the game can be seen or read.
constexpr const char* EssentialFiles[] = {"KLVPAL1.PAL", "Z88.FNT"};

bool holdsGameData(const std::string& dir) {
    std::error_code error;
    for (const char* name : EssentialFiles) {
        if (!fs::is_regular_file(fs::path(dir) / name, error)) return false;
    }
    return true;
}

std::string executableDirectory() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.parent_path().string();
}

std::string userDirectoryPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/steine";
    const std::string home = homeDirectory();
    return home.empty() ? std::string() : home + "/.local/share/steine";
}

}  // namespace

std::vector<std::string> dataSearchPath(const std::string& given, const std::string& installed) {
    std::vector<std::string> dirs;
    auto add = [&dirs](const fs::path& dir) {
        const std::string text = dir.lexically_normal().string();
        for (const std::string& known : dirs) {
            if (known == text) return;
        }
        dirs.push_back(text);
    };
    if (!given.empty()) add(given);
    const std::string exe = executableDirectory();
    if (!exe.empty()) {
        add(fs::path(exe) / "data");
        add(fs::path(exe) / ".." / "share" / "steine");
    }
    if (!installed.empty()) add(installed);
    const char* xdg = std::getenv("XDG_DATA_DIRS");
    std::istringstream list(xdg != nullptr && xdg[0] != '\0' ? xdg : "/usr/local/share:/usr/share");
    std::string entry;
    while (std::getline(list, entry, ':')) {
        if (!entry.empty() && entry[0] == '/') add(fs::path(entry) / "steine");
    }
    return dirs;
}

std::string findGameData(const std::vector<std::string>& searchPath) {
    for (const std::string& dir : searchPath) {
        if (holdsGameData(dir)) return dir;
    }
    return {};
}

void chooseFileDirectories(const std::string& dataDir) {
    std::string user = userDirectoryPath();
    if (!user.empty()) {
        // Created on the first start; if that fails, writes fail and the
        // game goes on without them.
        std::error_code error;
        fs::create_directories(user, error);
    }
    setFileDirectories(dataDir, user);
}
