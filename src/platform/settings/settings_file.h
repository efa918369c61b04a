// A settings file of "key = value" lines that belongs to the player: read
// without ever blocking or reading without bound, and updated in place, so
// that the player's comments, blank lines and other keys stay as written.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The largest settings file read; a larger one is not read at all (and so
// never rewritten, which would cut it).
constexpr size_t LargestSettingsFile = 64 * 1024;

// The most notes one read of a settings file writes about its lines; the
// rest are counted in one closing note.
constexpr int MostSettingsNotes = 5;

enum class SettingsFileState {
    Read,        // the text was read
    Missing,     // there is no file
    NotRegular,  // a directory, a FIFO, a device: never opened for reading
    TooLarge,    // more than LargestSettingsFile bytes
    Unreadable,  // it could not be opened or read; errno says why
};

// Reads the regular file at `path` into `text` (whole, at most
// LargestSettingsFile bytes); `text` is left empty unless it was read.
SettingsFileState readSettingsFile(const std::string& path, std::string& text);

// Takes the value of one line's key; answers empty when it was taken, else
// why not ("unknown setting 'x'"), which is noted.
using TakeSetting = std::function<std::string(const std::string& key, const std::string& value)>;

// Passes each "key = value" line of `text` (key and value trimmed, a comment
// after the value, from a '#' after a blank, left out) to `take`, skipping
// a leading UTF-8 byte order mark, blank lines and lines starting with '#'.
// A line without '=' or one `take` refuses is noted on stderr with `source`
// and its number, at most MostSettingsNotes of them, with every byte that
// is not printable ASCII written as \xNN.
void parseSettingsText(const std::string& text, const std::string& source, const TakeSetting& take);

// Reads the settings file at `path` and parses it as parseSettingsText. A
// missing file is passed over without a note; one that cannot be read is
// named in one note. False unless the file was read.
bool loadSettingsFile(const std::string& path, const TakeSetting& take);

// A key the game owns and the text of its value; an empty value means "not
// set": the key is neither added nor changed.
struct OwnedSetting {
    std::string key;
    std::string value;
};

// `text` with the value of each owned key set, in place, on every line that
// names it (a comment after the value stays), and the owned keys that no
// line names added at the end, each line ending as the file's first line
// ends (CRLF or LF); every other byte stays as it was. An empty `text` becomes `header` followed by
// the owned keys.
std::string updatedSettingsText(const std::string& text, const std::string& header,
                                const std::vector<OwnedSetting>& owned);

// Updates the settings file at `path` as updatedSettingsText does,
// following symbolic links to the file they name and replacing that file
// atomically in its own directory with its permissions kept. Writes nothing
// when the content would not change. A file the player made read-only, one
// that is not a regular file or one too large to read is left alone, and
// no file is written that would be too large to read again. False
// when the file does not hold the owned values afterwards, with errno
// saying why (EACCES read-only, EISDIR a directory, ENOTSUP another kind of
// file, EFBIG too large or growing too large, or the failing call's own).
bool saveSettingsFile(const std::string& path, const std::string& header,
                      const std::vector<OwnedSetting>& owned);
