// File services shared by both backends: plain names resolved in the user
// directory, then the data directory; writes replace files atomically.
#include "platform/common/files.h"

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
    if (isRegularFile(user)) return user;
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

// Removes the temporary files that writes of `name` killed before their
// rename left behind ("NAME.tmp-PID" of a process that no longer runs), so
// that they do not pile up in the user directory.
void removeStaleTemporaries(const std::string& dir, const char* name) {
    DIR* listing = ::opendir(dir.c_str());
    if (listing == nullptr) return;
    const std::string prefix = std::string(name) + ".tmp-";
    while (const dirent* entry = ::readdir(listing)) {
        const char* entryName = entry->d_name;
        if (std::strncmp(entryName, prefix.c_str(), prefix.size()) != 0) continue;
        const char* digits = entryName + prefix.size();
        char* end = nullptr;
        const long pid = std::strtol(digits, &end, 10);
        if (end == digits || *end != '\0' || pid <= 0 || pid == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        ::unlink(joinPath(dir, entryName).c_str());
    }
    ::closedir(listing);
}

}  // namespace

void setFileDirectories(const std::string& dataDir, const std::string& userDir) {
    dataDirStorage() = dataDir;
    userDirStorage() = userDir;
}

void setFileLanguage(Language language) {
    languageStorage() = language;
}

Language platformLanguage() {
    return languageStorage();
}

const char* languageFolder(Language language) {
    return language == Language::English ? "en" : "";
}

const std::string& dataDirectory() {
    return dataDirStorage();
}
const std::string& userDirectory() {
    return userDirStorage();
}

std::string homeDirectory() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return home;
    const passwd* entry = ::getpwuid(::getuid());
    if (entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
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
    std::string aside = path + ".damaged";
    for (int n = 2; ::access(aside.c_str(), F_OK) == 0; ++n) {
        aside = path + ".damaged." + std::to_string(n);
    }
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        std::fprintf(stderr, "steine: %s is damaged and cannot be moved aside: %s\n", path.c_str(),
                     std::strerror(errno));
        return false;
    }
    std::fprintf(stderr, "steine: %s was damaged and is not read; it is kept as %s\n", path.c_str(),
                 aside.c_str());
    return true;
}

bool platformWriteFile(const char* name, const void* data, size_t size) {
    return writeFileAtomically(userDirStorage(), name, data, size);
}

bool writeFileAtomically(const std::string& dir, const char* name, const void* data, size_t size) {
    if (!isPlainFileName(name) || dir.empty()) return false;
    std::string target = joinPath(dir, name);
    removeStaleTemporaries(dir, name);
    // Write a temporary file beside the target, flush it to disk, then rename
    // it over the target: a crash or a full disk leaves the old file whole.
    std::string temp = target + ".tmp-" + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = writeAll(fd, static_cast<const uint8_t*>(data), size) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(temp.c_str(), target.c_str()) == 0) {
        // Make the rename itself durable.
        int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd >= 0) {
            ::fsync(dirFd);
            ::close(dirFd);
        }
        return true;
    }
    ::unlink(temp.c_str());
    return false;
}
