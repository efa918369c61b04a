#include "platform/settings/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <set>
#include <string_view>

#include "platform/files/files.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* Blanks = " \t\r";

// The most bytes of a line's problem a note shows; a longer one ends in "...".
constexpr size_t LongestNoteText = 160;

// `text` as it may go to a terminal: printable ASCII as it is, every other
// byte (ESC, other controls, bytes of other encodings) as \xNN, cut after
// `most` bytes.
std::string printable(std::string_view text, size_t most = std::string_view::npos) {
    std::string shown;
    const std::string_view kept = text.substr(0, most);
    for (const char c : kept) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        }
    }
    if (kept.size() < text.size()) shown += "...";
    return shown;
}

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(Blanks);
    return text.substr(first, last - first + 1);
}

enum class LineKind { Skipped, NoSetting, Setting };

// Where a line's key and value lie. A value's bounds are offsets into the
// line; an empty value lies at the line's end, before a closing '\r'.
struct LineParts {
    LineKind kind = LineKind::Skipped;
    std::string_view key;
    size_t valueBegin = 0;
    size_t valueEnd = 0;
};

// Where the comment of a line begins: the first '#' after the '=' that
// starts the value or follows a blank ("width = 800   # mine"); the line's
// size when there is none.
size_t commentStart(std::string_view line, size_t afterEquals) {
    for (size_t at = afterEquals; at < line.size(); ++at) {
        if (line[at] != '#') continue;
        if (at == afterEquals || line[at - 1] == ' ' || line[at - 1] == '\t') return at;
    }
    return line.size();
}

// Splits one line (without its '\n'): blank lines and comments are skipped,
// a line without '=' holds no setting. A comment after the value is no
// part of it.
LineParts splitLine(std::string_view line) {
    LineParts parts;
    const std::string_view content = trimmed(line);
    if (content.empty() || content[0] == '#') return parts;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        parts.kind = LineKind::NoSetting;
        return parts;
    }
    parts.kind = LineKind::Setting;
    parts.key = trimmed(line.substr(0, equals));
    const size_t afterEquals = equals + 1;
    const size_t comment = commentStart(line, afterEquals);
    const std::string_view valueArea = line.substr(0, comment);
    const size_t first = valueArea.find_first_not_of(Blanks, afterEquals);
    if (first == std::string_view::npos) {
        const bool carriageReturn = comment == line.size() && line.back() == '\r';
        parts.valueBegin = parts.valueEnd = comment - (carriageReturn ? 1 : 0);
        return parts;
    }
    parts.valueBegin = first;
    parts.valueEnd = valueArea.find_last_not_of(Blanks) + 1;
    return parts;
}

std::string_view withoutByteOrderMark(std::string_view text) {
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
        text.remove_prefix(ByteOrderMark.size());
    }
    return text;
}

// Calls `each` with every line of `text`, without its '\n', and whether one
// ended it.
template <typename Each>
void forEachLine(std::string_view text, Each each) {
    while (!text.empty()) {
        const size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            each(text, false);
            return;
        }
        each(text.substr(0, end), true);
        text.remove_prefix(end + 1);
    }
}

// The file a write of `path` replaces: the end of its chain of symbolic
// links (a settings file kept with the player's other dotfiles). False with
// errno set when the chain cannot be followed.
bool followLinks(const std::string& path, std::string& target) {
    target = path;
    constexpr int MostLinks = 40;
    for (int hop = 0; hop < MostLinks; ++hop) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
        std::string link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length < 0) return false;
        if (static_cast<size_t>(length) == link.size()) {
            errno = ENAMETOOLONG;
            return false;
        }
        link.resize(static_cast<size_t>(length));
        // A relative link is read from the directory of the link itself.
        const size_t slash = target.rfind('/');
        if (link[0] == '/' || slash == std::string::npos) {
            target = link;
        } else {
            target.resize(slash + 1);
            target += link;
        }
    }
    errno = ELOOP;
    return false;
}

// True for a file the player may not write, or took the write permissions
// from (which also holds when the game runs with the rights to write it
// anyway); errno says which.
bool isReadOnly(const std::string& path, const struct stat& info) {
    if ((info.st_mode & 0222) == 0) {
        errno = EACCES;
        return true;
    }
    return ::access(path.c_str(), W_OK) != 0;
}

// True the first time a run is refused the file `target`, so that a file
// left read-only on purpose is named once however often the game saves.
bool firstRefusal(const std::string& target) {
    static std::set<std::string> named;
    return named.insert(target).second;
}

// Why a file of this kind and size is not read; Read when it may be.
SettingsFileState refusal(const struct stat& info) {
    if (!S_ISREG(info.st_mode)) {
        errno = S_ISDIR(info.st_mode) ? EISDIR : ENOTSUP;
        return SettingsFileState::NotRegular;
    }
    if (static_cast<unsigned long long>(info.st_size) > LargestSettingsFile) {
        errno = EFBIG;
        return SettingsFileState::TooLarge;
    }
    return SettingsFileState::Read;
}

// Reads the open file to its end into `text`: Read, TooLarge when it holds
// more than LargestSettingsFile bytes, or Unreadable.
SettingsFileState readWhole(int fd, std::string& text) {
    // One byte more than allowed tells a file that grew since the look.
    std::string bytes(LargestSettingsFile + 1, '\0');
    size_t size = 0;
    while (size < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return SettingsFileState::Unreadable;
        if (got == 0) break;
        size += static_cast<size_t>(got);
    }
    if (size > LargestSettingsFile) {
        errno = EFBIG;
        return SettingsFileState::TooLarge;
    }
    bytes.resize(size);
    text = std::move(bytes);
    return SettingsFileState::Read;
}

}  // namespace

SettingsFileState readSettingsFile(const std::string& path, std::string& text) {
    text.clear();
    // Look before opening, so that a device or a FIFO is never opened; one
    // swapped in after the look is opened without waiting for a writer and
    // refused by the second look.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? SettingsFileState::Missing
                                                   : SettingsFileState::Unreadable;
    }
    SettingsFileState state = refusal(info);
    if (state != SettingsFileState::Read) return state;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT ? SettingsFileState::Missing : SettingsFileState::Unreadable;
    }
    state = ::fstat(fd, &info) == 0 ? refusal(info) : SettingsFileState::Unreadable;
    if (state == SettingsFileState::Read) state = readWhole(fd, text);
    const int why = errno;
    ::close(fd);
    errno = why;
    return state;
}

void parseSettingsText(const std::string& text, const std::string& source,
                       const TakeSetting& take) {
    const std::string shownSource = printable(source);
    int number = 0;
    int notes = 0;
    forEachLine(withoutByteOrderMark(text), [&](std::string_view line, bool) {
        ++number;
        const LineParts parts = splitLine(line);
        std::string problem;
        if (parts.kind == LineKind::Skipped) return;
        if (parts.kind == LineKind::NoSetting) {
            problem = "no 'key = value'";
        } else {
            const std::string value(
                line.substr(parts.valueBegin, parts.valueEnd - parts.valueBegin));
            problem = take(std::string(parts.key), value);
        }
        if (problem.empty()) return;
        if (++notes > MostSettingsNotes) return;
        std::fprintf(stderr, "steine: %s, line %d: %s; line ignored\n", shownSource.c_str(), number,
                     printable(problem, LongestNoteText).c_str());
    });
    if (notes > MostSettingsNotes) {
        std::fprintf(stderr, "steine: %s: %d more lines ignored\n", shownSource.c_str(),
                     notes - MostSettingsNotes);
    }
}

bool loadSettingsFile(const std::string& path, const TakeSetting& take) {
    std::string text;
    const SettingsFileState state = readSettingsFile(path, text);
    const std::string shown = printable(path);
    switch (state) {
        case SettingsFileState::Read:
            parseSettingsText(text, path, take);
            return true;
        case SettingsFileState::Missing:
            return false;
        case SettingsFileState::NotRegular:
            std::fprintf(stderr, "steine: %s is not a regular file and is not read\n",
                         shown.c_str());
            return false;
        case SettingsFileState::TooLarge:
            std::fprintf(stderr, "steine: %s is larger than %zu KiB and is not read\n",
                         shown.c_str(), LargestSettingsFile / 1024);
            return false;
        case SettingsFileState::Unreadable:
            std::fprintf(stderr, "steine: %s cannot be read: %s\n", shown.c_str(),
                         std::strerror(errno));
            return false;
    }
    return false;
}

std::string updatedSettingsText(const std::string& text, const std::string& header,
                                const std::vector<OwnedSetting>& owned) {
    std::string updated = text.empty() ? header : std::string();
    std::vector<bool> named(owned.size(), false);
    const std::string_view body = withoutByteOrderMark(text);
    updated += text.substr(0, text.size() - body.size());
    // Added lines end as the file's first line does.
    const size_t firstEnd = body.find('\n');
    const bool crlf =
        firstEnd != std::string_view::npos && firstEnd > 0 && body[firstEnd - 1] == '\r';
    const char* lineEnd = crlf ? "\r\n" : "\n";
    forEachLine(body, [&](std::string_view line, bool ended) {
        const LineParts parts = splitLine(line);
        size_t index = 0;
        while (parts.kind == LineKind::Setting && index < owned.size() &&
               (owned[index].value.empty() || owned[index].key != parts.key)) {
            ++index;
        }
        if (index < owned.size() && parts.kind == LineKind::Setting) {
            named[index] = true;
            updated += line.substr(0, parts.valueBegin);
            updated += owned[index].value;
            // A comment right where an empty value was keeps a blank before it.
            if (parts.valueEnd < line.size() && line[parts.valueEnd] == '#') updated += ' ';
            updated += line.substr(parts.valueEnd);
        } else {
            updated += line;
        }
        if (ended) updated += '\n';
    });
    for (size_t index = 0; index < owned.size(); ++index) {
        if (named[index] || owned[index].value.empty()) continue;
        if (!updated.empty() && updated.back() != '\n') updated += lineEnd;
        updated += owned[index].key + " = " + owned[index].value + lineEnd;
    }
    return updated;
}

bool saveSettingsFile(const std::string& path, const std::string& header,
                      const std::vector<OwnedSetting>& owned) {
    std::string target;
    if (!followLinks(path, target)) return false;
    std::string old;
    const SettingsFileState state = readSettingsFile(target, old);
    if (state != SettingsFileState::Read && state != SettingsFileState::Missing) return false;
    const std::string text = updatedSettingsText(old, header, owned);
    if (state == SettingsFileState::Read && text == old) return true;
    // A file the game would not read again is never written.
    if (text.size() > LargestSettingsFile) {
        if (firstRefusal(target)) {
            std::fprintf(stderr,
                         "steine: %s would grow past %zu KiB, the most the game reads; the "
                         "settings of this run are not kept\n",
                         printable(target).c_str(), LargestSettingsFile / 1024);
        }
        errno = EFBIG;
        return false;
    }

    struct stat info {};
    const bool existed = state == SettingsFileState::Read && ::stat(target.c_str(), &info) == 0;
    if (existed && isReadOnly(target, info)) {
        const int why = errno;
        if (firstRefusal(target)) {
            std::fprintf(stderr, "steine: %s is read-only; the settings of this run are not kept\n",
                         printable(target).c_str());
        }
        errno = why;
        return false;
    }
    const size_t slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string(".")
                            : slash == 0               ? std::string("/")
                                                       : target.substr(0, slash);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    if (!writeFileAtomically(dir, name.c_str(), text.data(), text.size())) return false;
    // The new file was made with the default permissions; give it the
    // player's (a file kept private stays private).
    if (existed) ::chmod(target.c_str(), info.st_mode & 07777);
    return true;
}
