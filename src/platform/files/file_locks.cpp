#include "platform/files/file_locks.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/files/files.h"
#include "platform/platform.h"

namespace {

// One lock file in the user directory, beside the player's files (which are
// replaced by renames and so cannot carry a lock themselves). Its first
// byte is locked for an update; its second byte is locked shared by every
// copy while it runs. Record locks belong to the process: a crash releases
// them, and the process's own never stand in its way.
constexpr const char* LockFileName = ".steine.lock";
constexpr off_t UpdateByte = 0;
constexpr off_t RunningByte = 1;

int LockFd = -1;
std::string LockDir;
int UpdateDepth = 0;

// The lock file of `dir`, opened once; another directory (a new headless
// run) opens its own. -1 without a user directory or where none can be made.
int lockFileOf(const std::string& dir) {
    if (LockFd >= 0 && LockDir == dir) return LockFd;
    if (LockFd >= 0) ::close(LockFd);
    LockDir = dir;
    LockFd = -1;
    if (dir.empty()) return -1;
    const std::string path = dir.back() == '/' ? dir + LockFileName : dir + "/" + LockFileName;
    LockFd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    return LockFd;
}

struct flock byteRegion(short type, off_t byte) {
    struct flock region {};
    region.l_type = type;
    region.l_whence = SEEK_SET;
    region.l_start = byte;
    region.l_len = 1;
    return region;
}

bool setLock(int fd, short type, off_t byte) {
    struct flock region = byteRegion(type, byte);
    int result;
    do {
        result = ::fcntl(fd, F_SETLK, &region);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

}  // namespace

void lockUserDirectory(const std::string& userDir) {
    if (UpdateDepth++ > 0) return;
    const int fd = lockFileOf(userDir);
    if (fd < 0) return;
    // Another copy holds the lock only for the few milliseconds of a write;
    // one stopped while holding it must not stop this one for good.
    constexpr int Tries = 500;
    const timespec pause{0, 10 * 1000 * 1000};
    for (int attempt = 0; attempt < Tries; ++attempt) {
        if (setLock(fd, F_WRLCK, UpdateByte)) return;
        if (errno != EACCES && errno != EAGAIN) return;
        ::nanosleep(&pause, nullptr);
    }
}

void unlockUserDirectory() {
    if (UpdateDepth == 0 || --UpdateDepth > 0) return;
    if (LockFd >= 0) setLock(LockFd, F_UNLCK, UpdateByte);
}

bool markRunningOn(const std::string& userDir) {
    const int fd = lockFileOf(userDir);
    if (fd < 0) return false;
    // Every copy holds the byte shared while it runs; asking for it
    // exclusively then names a lock of another process, never our own.
    setLock(fd, F_RDLCK, RunningByte);
    struct flock probe = byteRegion(F_WRLCK, RunningByte);
    if (::fcntl(fd, F_GETLK, &probe) != 0) return false;
    return probe.l_type != F_UNLCK;
}

void platformBeginFileUpdate() {
    lockUserDirectory(userDirectory());
}

void platformEndFileUpdate() {
    unlockUserDirectory();
}

bool platformAnotherCopyRuns() {
    return markRunningOn(userDirectory());
}
