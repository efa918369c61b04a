// The start of the browser backend: the player's files (and whether the
// browser keeps them), the language and the player's options, and the one
// tab of the page that plays.
#include <cerrno>
#include <string>

#include "platform/files/files.h"
#include "platform/web/web_backend.h"

namespace {

// False when the browser refused its store at the start (storage switched
// off): the player's files live in memory only.
bool StoreOpened = false;

}  // namespace

bool platformPlayerFilesKept() {
    return StoreOpened;
}

bool storeUserFile(const char* name, bool removed) {
    // Without a store the player was told at the start; nothing more to say.
    if (!StoreOpened) return true;
    const std::string path = std::string(WebUserDir) + "/" + name;
    const int stored = steine_page_store_file(WebUserDir, path.c_str(), removed ? 1 : 0);
    if (stored == 1) return true;
    errno = stored == 0 ? ENOSPC : EIO;
    return false;
}

namespace {

void readWebOptions() {
    char tag[64] = {};
    steine_page_language(tag, sizeof tag);
    loadWebOptions(languageOfTag(tag), steine_page_reduced_motion() != 0);
}

}  // namespace

bool platformPlaysElsewhere() {
    return steine_page_plays_elsewhere() != 0;
}

void platformTakeOverPlay() {
    if (!platformPlaysElsewhere()) return;
    // The other tab stops before this one reads the store: what it wrote
    // last is read here, and it writes nothing after.
    steine_page_take_over_play();
    readWebOptions();
}

void startWebBackend() {
    StoreOpened = steine_page_mount_user_files(WebUserDir) != 0;
    setFileDirectories(WebDataDir, WebUserDir);
    readWebOptions();
}
