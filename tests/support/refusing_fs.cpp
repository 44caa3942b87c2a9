#include "support/refusing_fs.h"

#include <QFile>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <list>
#include <mutex>
#include <optional>
#include <set>
#include <stdio.h>
#include <string>
#include <thread>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "support/slowdown.h"

namespace {

using krv::test::DiesAt;
using krv::test::Refusal;

enum class Call { Rename, Link, Unlink, Check, Write, Sync, Stat, Create };

std::mutex gMutex;  // guards the state below up to gHeld, with gReleased
std::condition_variable gReleased;  // a guard came or went, or a held check was let through
std::string gFolder;                // with a trailing "/"; empty: nothing refused
std::string gRealFolder;            // the same folder as the kernel names open files in it
Refusal gRefusal = Refusal::NoReplaceRename;
int gStallMs = 0;
unsigned gGuard = 0;                // counts the guards made, so that a held stall sees its end
std::optional<DiesAt> gDiesAt;
int gCallsToDeath = 0;
bool gDead = false;
// Held: the waiting checks, longest-waiting first; each waits for its `through`.
struct HeldCheck {
    std::string path;
    bool through = false;
};
std::list<HeldCheck*> gHeld;
// HeldReads: the names of the files whose reads wait, one entry a waiting read, longest-waiting
// first; and the names let through.
std::list<std::string> gReadsWaiting;
std::set<std::string> gReadsThrough;
// Set while a refusal of calls on open files may hold, so that every other write, sync and stat of
// the process goes straight on without looking at its file's name.
std::atomic<bool> gWatchOpenFiles{false};
std::atomic<int> gRefusedRenames{0};
std::atomic<int> gRefusedLinks{0};
std::atomic<int> gRefusedChecks{0};
std::atomic<int> gRefusedOpenFileCalls{0};
std::atomic<int> gStalledChecks{0};
std::atomic<int> gChecksStalling{0};
std::atomic<int> gCallsHanging{0};

// gMutex held by `lock`: a hanging folder holds the call until its guard goes. True when it did
// (the call then goes to the kernel).
bool hangHere(std::unique_lock<std::mutex>& lock) {
    if (!gDiesAt || !gDiesAt->hangs)
        return false;
    const unsigned guard = gGuard;
    ++gCallsHanging;
    gReleased.wait(lock, [&] { return gGuard != guard; });
    --gCallsHanging;
    return true;
}

bool inFolder(const char* path, const std::string& folder) {
    return !folder.empty() && path != nullptr &&
           std::strncmp(path, folder.c_str(), folder.size()) == 0;
}

// gMutex held. A folder that dies at a moment answers until the call that is that moment.
bool deadNow(Call call) {
    if (!gDiesAt)
        return true;
    if (gDead)
        return true;
    const bool counted = (gDiesAt->call == DiesAt::Write && call == Call::Write) ||
                         (gDiesAt->call == DiesAt::Sync && call == Call::Sync) ||
                         (gDiesAt->call == DiesAt::Rename && call == Call::Rename) ||
                         (gDiesAt->call == DiesAt::Create && call == Call::Create);
    if (counted && ++gCallsToDeath >= gDiesAt->nth)
        gDead = true;
    return gDead;
}

// gMutex held: the refusal that holds for `call` in the folder, if any.
std::optional<Refusal> refusalLocked(Call call) {
    switch (gRefusal) {
        case Refusal::NoReplaceRename:
            return call == Call::Rename ? std::optional(gRefusal) : std::nullopt;
        case Refusal::NoReplaceRenameAndLinks:
            return call == Call::Rename || call == Call::Link ? std::optional(gRefusal)
                                                              : std::nullopt;
        case Refusal::NotConnected:
            return deadNow(call) ? std::optional(gRefusal) : std::nullopt;
        case Refusal::EveryNameExists:
        case Refusal::Stall:
        case Refusal::Held:
            return call == Call::Check ? std::optional(gRefusal) : std::nullopt;
        case Refusal::HeldReads:
            return std::nullopt;  // reads alone, held by holdRead
    }
    return std::nullopt;
}

// The refusal that holds for `call` on `path`, if any.
std::optional<Refusal> refusal(const char* path, Call call) {
    std::unique_lock<std::mutex> lock(gMutex);
    if (!inFolder(path, gFolder))
        return std::nullopt;
    const std::optional<Refusal> r = refusalLocked(call);
    if (r && hangHere(lock))
        return std::nullopt;
    return r;
}

// The name the kernel gives the open file `fd` (a file removed since keeps its folder), while
// open files are watched at all.
std::optional<std::string> watchedFile(int fd) {
    if (!gWatchOpenFiles.load() || fd < 0)
        return std::nullopt;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n <= 0)
        return std::nullopt;
    return std::string(target, size_t(n));
}

// The refusal that holds for `call` on the open file `fd`, if any.
std::optional<Refusal> refusal(int fd, Call call) {
    const std::optional<std::string> target = watchedFile(fd);
    if (!target)
        return std::nullopt;
    std::unique_lock<std::mutex> lock(gMutex);
    if (!inFolder(target->c_str(), gRealFolder))
        return std::nullopt;
    const std::optional<Refusal> r = refusalLocked(call);
    if (r && hangHere(lock))
        return std::nullopt;
    return r;
}

// HeldReads: a read of the open file `fd` in the folder waits until its file is let through.
// Bounded: a read the test cannot let through (one on the thread that runs the test, say) ends
// the hold of its file instead of the test.
void holdRead(int fd) {
    const std::optional<std::string> target = watchedFile(fd);
    if (!target)
        return;
    std::unique_lock<std::mutex> lock(gMutex);
    if (gRefusal != Refusal::HeldReads || !inFolder(target->c_str(), gRealFolder))
        return;
    const std::string name = target->substr(target->rfind('/') + 1);
    if (gReadsThrough.count(name) != 0)
        return;
    const unsigned guard = gGuard;
    const auto waiting = gReadsWaiting.insert(gReadsWaiting.end(), name);
    const bool answered =
        gReleased.wait_for(lock, std::chrono::milliseconds(krv::test::slowedMs(30000)),
                           [&] { return gGuard != guard || gReadsThrough.count(name) != 0; });
    gReadsWaiting.erase(waiting);
    if (!answered)
        gReadsThrough.insert(name);
}

// The definition this file stands in front of (the C library's, or a sanitizer's that wraps it).
template <typename F>
F next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// Refuses `call` on the open file `fd` as a dead mount does: true with errno set.
bool refusedOnOpenFile(int fd, Call call) {
    if (!refusal(fd, call))
        return false;
    ++gRefusedOpenFileCalls;
    errno = ENOTCONN;
    return true;
}

// An exclusive create in the refusing folder: true when it was answered here (*fd, errno).
template <typename Open>
bool refusedCreate(Open real, const char* path, int flags, int mode, int* fd) {
    if ((flags & (O_CREAT | O_EXCL)) != (O_CREAT | O_EXCL))
        return false;
    std::unique_lock<std::mutex> lock(gMutex);
    if (!inFolder(path, gFolder) || !refusalLocked(Call::Create))
        return false;
    if (!gDiesAt || !gDiesAt->hangs) {
        errno = ENOTCONN;
        *fd = -1;
        return true;
    }
    // The file is made, then the answer waits.
    lock.unlock();
    *fd = real(path, flags, mode);
    const int err = errno;
    lock.lock();
    const unsigned guard = gGuard;
    ++gCallsHanging;
    gReleased.wait(lock, [&] { return gGuard != guard; });
    --gCallsHanging;
    errno = err;
    return true;
}

// lstat's answer in the refusing folder: false when the call goes to the kernel.
template <typename Stat>
bool refusedCheck(const char* path, Stat* buf, int* result) {
    const std::optional<Refusal> r = refusal(path, Call::Check);
    if (!r)
        return false;
    if (*r == Refusal::Held) {
        std::unique_lock<std::mutex> lock(gMutex);
        HeldCheck check{path};
        gHeld.push_back(&check);
        const unsigned guard = gGuard;
        // Bounded: a check the test never lets through (one of the main thread's, say) ends
        // the hold instead of the test.
        gReleased.wait_for(lock, std::chrono::seconds(30),
                           [&] { return check.through || gGuard != guard; });
        gHeld.remove(&check);
        return false;  // then the kernel answers
    }
    if (*r == Refusal::Stall) {
        ++gStalledChecks;
        ++gChecksStalling;
        {
            std::unique_lock<std::mutex> lock(gMutex);
            const unsigned guard = gGuard;
            const auto released = [&] { return gGuard != guard || gFolder.empty(); };
            if (gStallMs < 0)
                gReleased.wait(lock, released);
            else
                gReleased.wait_for(lock, std::chrono::milliseconds(gStallMs), released);
        }
        --gChecksStalling;
        return false;  // then the kernel answers
    }
    ++gRefusedChecks;
    if (*r == Refusal::NotConnected) {
        errno = ENOTCONN;
        *result = -1;
        return true;
    }
    std::memset(buf, 0, sizeof *buf);
    buf->st_mode = S_IFREG | 0644;
    buf->st_nlink = 1;
    *result = 0;
    return true;
}

// gMutex held.
void setFolder(const QString& folder, Refusal refusal, int stallMs, std::optional<DiesAt> when) {
    const QByteArray path = QFile::encodeName(folder);
    gFolder = path.toStdString() + "/";
    char real[PATH_MAX];
    gRealFolder = (::realpath(path.constData(), real) != nullptr ? std::string(real)
                                                                  : path.toStdString()) +
                  "/";
    gRefusal = refusal;
    gStallMs = stallMs;
    gDiesAt = when;
    gCallsToDeath = 0;
    gDead = false;
    gReadsThrough.clear();
    ++gGuard;
    gWatchOpenFiles = refusal == Refusal::NotConnected || refusal == Refusal::HeldReads;
}

}  // namespace

namespace krv::test {

RefusingFolder::RefusingFolder(const QString& folder, Refusal refusal, int stallMs) {
    {
        std::lock_guard<std::mutex> lock(gMutex);
        setFolder(folder, refusal, stallMs, std::nullopt);
    }
    gReleased.notify_all();
}

RefusingFolder::RefusingFolder(const QString& folder, DiesAt when) {
    {
        std::lock_guard<std::mutex> lock(gMutex);
        setFolder(folder, Refusal::NotConnected, 0, when);
    }
    gReleased.notify_all();
}

RefusingFolder::~RefusingFolder() {
    {
        std::lock_guard<std::mutex> lock(gMutex);
        gFolder.clear();
        gRealFolder.clear();
        gDiesAt.reset();
        gReadsThrough.clear();
        gWatchOpenFiles = false;
        ++gGuard;
    }
    gReleased.notify_all();
}

int RefusingFolder::refusedRenames() {
    return gRefusedRenames.load();
}

int RefusingFolder::refusedLinks() {
    return gRefusedLinks.load();
}

int RefusingFolder::refusedChecks() {
    return gRefusedChecks.load();
}

int RefusingFolder::refusedOpenFileCalls() {
    return gRefusedOpenFileCalls.load();
}

int RefusingFolder::stalledChecks() {
    return gStalledChecks.load();
}

int RefusingFolder::checksStalling() {
    return gChecksStalling.load();
}

QString RefusingFolder::heldCheck() {
    std::lock_guard<std::mutex> lock(gMutex);
    if (gHeld.empty())
        return QString();
    const std::string& path = gHeld.front()->path;
    return QFile::decodeName(path.substr(path.rfind('/') + 1).c_str());
}

void RefusingFolder::letThrough() {
    {
        std::lock_guard<std::mutex> lock(gMutex);
        if (gHeld.empty())
            return;
        gHeld.front()->through = true;
        gHeld.pop_front();
    }
    gReleased.notify_all();
}

QStringList RefusingFolder::heldReads() {
    std::lock_guard<std::mutex> lock(gMutex);
    QStringList names;
    for (const std::string& name : gReadsWaiting) {
        const QString n = QFile::decodeName(name.c_str());
        if (!names.contains(n))
            names.append(n);
    }
    return names;
}

void RefusingFolder::letReadsThrough(const QString& name) {
    {
        std::lock_guard<std::mutex> lock(gMutex);
        gReadsThrough.insert(QFile::encodeName(name).toStdString());
    }
    gReleased.notify_all();
}

bool RefusingFolder::dead() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gDead;
}

int RefusingFolder::callsHanging() {
    return gCallsHanging.load();
}

}  // namespace krv::test

// The program's own definitions come before the C library's for every caller in the process.
extern "C" {

int renameat2(int olddirfd, const char* oldpath, int newdirfd, const char* newpath,
              unsigned int flags) noexcept {
    const std::optional<Refusal> r = refusal(newpath, Call::Rename);
    if (r == Refusal::NotConnected || (r && (flags & RENAME_NOREPLACE) != 0)) {
        ++gRefusedRenames;
        errno = r == Refusal::NotConnected ? ENOTCONN : EINVAL;
        return -1;
    }
    return int(::syscall(SYS_renameat2, olddirfd, oldpath, newdirfd, newpath, flags));
}

int linkat(int olddirfd, const char* oldpath, int newdirfd, const char* newpath, int flags) noexcept {
    if (const std::optional<Refusal> r = refusal(newpath, Call::Link)) {
        ++gRefusedLinks;
        errno = r == Refusal::NotConnected ? ENOTCONN : EPERM;
        return -1;
    }
    return int(::syscall(SYS_linkat, olddirfd, oldpath, newdirfd, newpath, flags));
}

int link(const char* oldpath, const char* newpath) noexcept {
    return linkat(AT_FDCWD, oldpath, AT_FDCWD, newpath, 0);
}

int unlinkat(int dirfd, const char* path, int flags) noexcept {
    if (refusal(path, Call::Unlink)) {
        errno = ENOTCONN;
        return -1;
    }
    return int(::syscall(SYS_unlinkat, dirfd, path, flags));
}

int unlink(const char* path) noexcept {
    return unlinkat(AT_FDCWD, path, 0);
}

// Both names: a caller built with 64-bit file offsets reaches lstat64.
int lstat(const char* path, struct stat* buf) noexcept {
    int result = 0;
    if (refusedCheck(path, buf, &result))
        return result;
    return ::fstatat(AT_FDCWD, path, buf, AT_SYMLINK_NOFOLLOW);
}

int lstat64(const char* path, struct stat64* buf) noexcept {
    int result = 0;
    if (refusedCheck(path, buf, &result))
        return result;
    return ::fstatat64(AT_FDCWD, path, buf, AT_SYMLINK_NOFOLLOW);
}

// Both names, as lstat's. The mode is read only where the call has one.
int open(const char* path, int flags, ...) {
    static const auto real = next<int (*)(const char*, int, ...)>("open");
    int mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, int);
        va_end(args);
    }
    int fd = -1;
    if (refusedCreate(real, path, flags, mode, &fd))
        return fd;
    return real(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    static const auto real = next<int (*)(const char*, int, ...)>("open64");
    int mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, int);
        va_end(args);
    }
    int fd = -1;
    if (refusedCreate(real, path, flags, mode, &fd))
        return fd;
    return real(path, flags, mode);
}

// Calls on files already open: a dead mount refuses them too (FUSE answers ENOTCONN once its
// daemon is gone); a share that holds reads holds them.
ssize_t read(int fd, void* buf, size_t count) {
    static const auto real = next<ssize_t (*)(int, void*, size_t)>("read");
    holdRead(fd);
    return real(fd, buf, count);
}

ssize_t write(int fd, const void* buf, size_t count) {
    static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    if (refusedOnOpenFile(fd, Call::Write))
        return -1;
    return real(fd, buf, count);
}

int fsync(int fd) {
    static const auto real = next<int (*)(int)>("fsync");
    if (refusedOnOpenFile(fd, Call::Sync))
        return -1;
    return real(fd);
}

int fdatasync(int fd) {
    static const auto real = next<int (*)(int)>("fdatasync");
    if (refusedOnOpenFile(fd, Call::Sync))
        return -1;
    return real(fd);
}

int fstat(int fd, struct stat* buf) noexcept {
    static const auto real = next<int (*)(int, struct stat*)>("fstat");
    if (refusedOnOpenFile(fd, Call::Stat))
        return -1;
    return real(fd, buf);
}

int fstat64(int fd, struct stat64* buf) noexcept {
    static const auto real = next<int (*)(int, struct stat64*)>("fstat64");
    if (refusedOnOpenFile(fd, Call::Stat))
        return -1;
    return real(fd, buf);
}

}  // extern "C"
