// File services shared by both backends: plain names resolved in the user
// directory, then the data directory; writes replace files atomically.
#include "platform/files/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "platform/platform.h"

namespace {

// Function-local, so that a backend may choose the directories from a
// static initializer of its own.
std::string& dataDirStorage() {
    static std::string dir;
    return dir;
}

std::string& userDirStorage() {
    static std::string dir;
    return dir;
}

// The user's copies found damaged that could not be moved aside (a
// read-only user directory): reads pass over them to the data directory's
// copy for the rest of the run, until the game writes the file anew.
std::set<std::string>& passedOverStorage() {
    static std::set<std::string> names;
    return names;
}

WriteProblem& lastProblemStorage() {
    static WriteProblem problem = WriteProblem::Nothing;
    return problem;
}

Language& languageStorage() {
    static Language language = Language::German;
    return language;
}

std::string joinPath(const std::string& dir, const char* name) {
    if (dir.empty()) return {};
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The path a read of `name` opens: the user's copy if there is one, else the
// data directory's, in the chosen language's folder first. Empty when none
// exists.
std::string findForReading(const char* name) {
    if (!isPlainFileName(name)) return {};
    std::string user = joinPath(userDirStorage(), name);
    if (isRegularFile(user) && passedOverStorage().count(name) == 0) return user;
    const char* folder = languageFolder(languageStorage());
    if (folder[0] != '\0' && !dataDirStorage().empty()) {
        std::string own = joinPath(joinPath(dataDirStorage(), folder), name);
        if (isRegularFile(own)) return own;
    }
    std::string data = joinPath(dataDirStorage(), name);
    if (isRegularFile(data)) return data;
    return {};
}

bool writeAll(int fd, const uint8_t* bytes, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// The temporary files of writes of `name` that were killed before their
// rename: "NAME.tmp-PID", or "NAME.tmp-PID.N" where the first name was taken.
// Answers the PID, or 0 when `entryName` is no such file.
long temporaryOwner(const char* entryName, const std::string& prefix) {
    if (std::strncmp(entryName, prefix.c_str(), prefix.size()) != 0) return 0;
    const char* digits = entryName + prefix.size();
    char* end = nullptr;
    const long pid = std::strtol(digits, &end, 10);
    if (end == digits || pid <= 0) return 0;
    if (*end == '.') {
        const char* count = end + 1;
        std::strtol(count, &end, 10);
        if (end == count) return 0;
    }
    return *end == '\0' ? pid : 0;
}

// Removes the temporary files that writes of `name` killed before their
// rename left behind (those of a process that no longer runs), so that they
// do not pile up in the user directory.
void removeStaleTemporaries(const std::string& dir, const char* name) {
    DIR* listing = ::opendir(dir.c_str());
    if (listing == nullptr) return;
    const std::string prefix = std::string(name) + ".tmp-";
    while (const dirent* entry = ::readdir(listing)) {
        const long pid = temporaryOwner(entry->d_name, prefix);
        if (pid == 0 || pid == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        ::unlink(joinPath(dir, entry->d_name).c_str());
    }
    ::closedir(listing);
}

// Creates a new temporary file beside `target`, never opening anything that
// is already there: a file or link planted under the temporary name is left
// alone and the next name tried. Answers the descriptor (-1 with errno set)
// and the name taken.
int createTemporary(const std::string& target, std::string& temp) {
    const std::string base = target + ".tmp-" + std::to_string(::getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = attempt == 0 ? base : base + "." + std::to_string(attempt);
        const int fd =
            ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

void setFileDirectories(const std::string& dataDir, const std::string& userDir) {
    dataDirStorage() = dataDir;
    userDirStorage() = userDir;
    passedOverStorage().clear();
}

void setFileLanguage(Language language) {
    languageStorage() = language;
}

Language platformLanguage() {
    return languageStorage();
}

const char* languageFolder(Language language) {
    return languageFacts(language).folder;
}

const std::string& dataDirectory() {
    return dataDirStorage();
}
const std::string& userDirectory() {
    return userDirStorage();
}

std::string homeDirectory() {
    // A relative path would name a place under whatever directory the game
    // was started in: it is passed over, as the desktop's rules for these
    // directories say.
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return home;
    const passwd* entry = ::getpwuid(::getuid());
    if (entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') {
        return entry->pw_dir;
    }
    return {};
}

bool isPlainFileName(const char* name) {
    if (name == nullptr || name[0] == '\0') return false;
    if (std::strchr(name, '/') != nullptr || std::strchr(name, '\\') != nullptr) return false;
    if (std::strstr(name, "..") != nullptr) return false;
    return std::strcmp(name, ".") != 0;
}

bool platformFileExists(const char* name) {
    return !findForReading(name).empty();
}

long platformReadFile(const char* name, size_t offset, void* dest, size_t capacity) {
    std::string path = findForReading(name);
    if (path.empty()) return -1;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return -1;
    }
    long length = static_cast<long>(info.st_size);
    size_t done = 0;
    if (capacity > 0 && offset < static_cast<size_t>(length)) {
        auto* bytes = static_cast<uint8_t*>(dest);
        while (done < capacity) {
            ssize_t got =
                ::pread(fd, bytes + done, capacity - done, static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            done += static_cast<size_t>(got);
        }
    }
    ::close(fd);
    return length;
}

bool platformSetAsideDamaged(const char* name) {
    const std::string& userDir = userDirStorage();
    if (!isPlainFileName(name)) return false;
    const std::string path = joinPath(userDir, name);
    if (!isRegularFile(path)) return false;
    std::string suffix = ".damaged";
    for (int n = 2; ::access((path + suffix).c_str(), F_OK) == 0; ++n) {
        suffix = ".damaged." + std::to_string(n);
    }
    const std::string aside = path + suffix;
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        std::fprintf(stderr,
                     "steine: %s is damaged and cannot be moved aside (%s); it is not read "
                     "again in this run\n",
                     path.c_str(), std::strerror(errno));
        passedOverStorage().insert(name);
        return true;
    }
    std::fprintf(stderr, "steine: %s was damaged and is not read; it is kept as %s\n", path.c_str(),
                 aside.c_str());
    (void)storeUserFile(name, true);
    (void)storeUserFile((name + suffix).c_str(), false);
    return true;
}

WriteProblem writeProblemOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return WriteProblem::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
            return WriteProblem::NotAllowed;
        case EFBIG:
            return WriteProblem::TooLarge;
        case ENOENT:
        case ENOTDIR:
            return WriteProblem::NoDirectory;
        default:
            return WriteProblem::Other;
    }
}

void noteWriteProblem(int error) {
    lastProblemStorage() = writeProblemOf(error);
}

WriteProblem platformLastWriteProblem() {
    return lastProblemStorage();
}

long platformDataFileLength(const char* name, bool ownLanguage) {
    if (!isPlainFileName(name) || dataDirStorage().empty()) return -1;
    std::string dir = dataDirStorage();
    if (ownLanguage) dir = joinPath(dir, languageFolder(languageStorage()));
    // Opened, not only looked at: a file that cannot be read is as good as
    // none for the game.
    const std::string path = joinPath(dir, name);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    return regular ? static_cast<long>(info.st_size) : -1;
}

void platformReportProblem(const char* text) {
    std::fprintf(stderr, "steine: %s\n", text);
}

bool platformWriteFile(const char* name, const void* data, size_t size) {
    if (userDirStorage().empty()) {
        noteWriteProblem(ENOENT);
        return false;
    }
    if (!writeFileAtomically(userDirStorage(), name, data, size) || !storeUserFile(name, false)) {
        noteWriteProblem(errno);
        return false;
    }
    passedOverStorage().erase(name);  // the user's copy is whole again
    return true;
}

bool writeFileAtomically(const std::string& dir, const char* name, const void* data, size_t size) {
    if (!isPlainFileName(name) || dir.empty()) {
        errno = EINVAL;
        return false;
    }
    std::string target = joinPath(dir, name);
    removeStaleTemporaries(dir, name);
    // Write a temporary file beside the target, flush it to disk, then rename
    // it over the target: a crash or a full disk leaves the old file whole.
    std::string temp;
    const int fd = createTemporary(target, temp);
    if (fd < 0) return false;
    bool ok = writeAll(fd, static_cast<const uint8_t*>(data), size) && ::fsync(fd) == 0;
    int cause = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        cause = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) == 0) {
        // Make the rename itself durable.
        int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd >= 0) {
            ::fsync(dirFd);
            ::close(dirFd);
        }
        return true;
    }
    if (ok) cause = errno;
    ::unlink(temp.c_str());
    errno = cause;  // the caller tells the player why
    return false;
}
