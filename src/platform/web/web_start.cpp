// The start of the browser backend: the player's files (and whether the
// browser keeps them) and the language.
#include "platform/common/files.h"
#include "platform/web/web_backend.h"

namespace {

// False when the browser refused its store at the start (storage switched
// off): the player's files live in memory only.
bool StoreOpened = false;

}  // namespace

bool platformPlayerFilesKept() {
    return StoreOpened;
}

void startWebBackend() {
    StoreOpened = steine_page_mount_user_files(WebUserDir) != 0;
    setFileDirectories(WebDataDir, WebUserDir);
    char tag[64] = {};
    steine_page_language(tag, sizeof tag);
    setFileLanguage(languageOfTag(tag));
}
