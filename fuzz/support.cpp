#include "support.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "gfx/pages.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "rules/game_state.h"
#include "storage/level_file.h"
#include "text/font.h"

namespace {

std::string& userDir() {
    static std::string dir;
    return dir;
}

void removeUserDir() {
    std::error_code ignored;
    if (!userDir().empty()) std::filesystem::remove_all(userDir(), ignored);
}

// A fresh directory on a memory file system where there is one: the
// targets write their input (and the game its files) once per input.
const std::string& fuzzUserDir() {
    if (userDir().empty()) {
        const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : nullptr;
        if (base == nullptr) base = std::getenv("TMPDIR");
        if (base == nullptr) base = "/tmp";
        std::string pattern = std::string(base) + "/steine-fuzz-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        userDir() = pattern;
        std::atexit(removeUserDir);
    }
    return userDir();
}

}  // namespace

void writeInputFile(const char* name, const uint8_t* data, size_t size) {
    const std::string path = fuzzUserDir() + "/" + name;
    // The game sets a refused input aside as NAME.damaged; one input's is
    // enough to keep.
    ::unlink((path + ".damaged").c_str());
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::perror(path.c_str());
        std::abort();
    }
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written <= 0) {
            std::perror(path.c_str());
            std::abort();
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    ::close(fd);
}

void removeUserFile(const char* name) {
    ::unlink((fuzzUserDir() + "/" + name).c_str());
}

void restartMachine(std::vector<ScriptAction> script) {
    HeadlessConfig config;
    config.userDir = fuzzUserDir();
    config.script = std::move(script);
    config.idleMs = 3;
    config.holdMs = 5;  // several polls: a press read between two polls is not lost
    config.timeLimitMs = 600000;
    startHeadless(config);
}

void resetProgram() {
    resetGameState();
    CurrentRecord = LevelRecord{};
    resetPages();
    resetPalettes();
    resetPccValues();
    std::memset(FontTable, 0, sizeof FontTable);
    restartMachine();
}

void beginLoaderInput(const char* name, const uint8_t* data, size_t size) {
    static bool prepared = false;
    if (!prepared) {
        resetProgram();
        prepared = true;
    }
    restartMachine();
    writeInputFile(name, data, size);
}
