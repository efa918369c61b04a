// Where the SDL backend's file services look: the data directory beside the
// executable (the build tree's "data", or "share/steine" of an installation)
// and the player's own directory under $XDG_DATA_HOME.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/common/files.h"
#include "platform/sdl/sdl_backend.h"

namespace fs = std::filesystem;

namespace {

std::string findDataDirectory() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error) return "data";
    fs::path dir = exe.parent_path();
    fs::path buildTree = dir / "data";
    if (fs::is_directory(buildTree, error)) return buildTree.string();
    fs::path installed = (dir / ".." / "share" / "steine").lexically_normal();
    if (fs::is_directory(installed, error)) return installed.string();
    return buildTree.string();
}

std::string findUserDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/steine";
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        const passwd* entry = ::getpwuid(::getuid());
        home = entry != nullptr ? entry->pw_dir : nullptr;
    }
    if (home == nullptr || home[0] == '\0') return {};
    return std::string(home) + "/.local/share/steine";
}

}  // namespace

void chooseFileDirectories() {
    std::string user = findUserDirectory();
    if (!user.empty()) {
        // Created on the first start; if that fails, writes fail and the
        // game goes on without them.
        std::error_code error;
        fs::create_directories(user, error);
    }
    setFileDirectories(findDataDirectory(), user);
}
