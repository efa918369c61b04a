// The start of the browser backend: the player's files, the language and
// the player's options.
#include "platform/files/files.h"
#include "platform/web/web_backend.h"

void startWebBackend() {
    steine_page_mount_user_files(WebUserDir);
    setFileDirectories(WebDataDir, WebUserDir);
    char tag[64] = {};
    steine_page_language(tag, sizeof tag);
    loadWebOptions(languageOfTag(tag), steine_page_reduced_motion() != 0);
}
