#include "support/refusing_fs.h"

#include <QFile>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <list>
#include <mutex>
#include <optional>
#include <stdio.h>
#include <string>
#include <thread>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using krv::test::Refusal;

enum class Call { Rename, Link, Unlink, Check };

std::mutex gMutex;  // guards gFolder, gRefusal, gStallMs and gHeld
std::string gFolder;
Refusal gRefusal = Refusal::NoReplaceRename;
int gStallMs = 0;
// Held: the waiting checks, longest-waiting first; each waits for its `through`.
struct HeldCheck {
    std::string path;
    bool through = false;
};
std::list<HeldCheck*> gHeld;
std::condition_variable gHeldChanged;
unsigned gGuards = 0;  // guards made and gone: a change ends every hold
std::atomic<int> gRefusedRenames{0};
std::atomic<int> gRefusedLinks{0};
std::atomic<int> gRefusedChecks{0};
std::atomic<int> gStalledChecks{0};
std::atomic<int> gChecksStalling{0};

// The refusal that holds for `call` on `path`, if any.
std::optional<Refusal> refusal(const char* path, Call call) {
    std::lock_guard<std::mutex> lock(gMutex);
    if (gFolder.empty() || path == nullptr ||
        std::strncmp(path, gFolder.c_str(), gFolder.size()) != 0)
        return std::nullopt;
    switch (gRefusal) {
        case Refusal::NoReplaceRename:
            return call == Call::Rename ? std::optional(gRefusal) : std::nullopt;
        case Refusal::NoReplaceRenameAndLinks:
            return call == Call::Rename || call == Call::Link ? std::optional(gRefusal)
                                                              : std::nullopt;
        case Refusal::NotConnected:
            return gRefusal;
        case Refusal::EveryNameExists:
        case Refusal::Stall:
        case Refusal::Held:
            return call == Call::Check ? std::optional(gRefusal) : std::nullopt;
    }
    return std::nullopt;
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
        const unsigned guard = gGuards;
        // Bounded: a check the test never lets through (one of the main thread's, say) ends
        // the hold instead of the test.
        gHeldChanged.wait_for(lock, std::chrono::seconds(30),
                              [&] { return check.through || gGuards != guard; });
        gHeld.remove(&check);
        return false;  // then the kernel answers
    }
    if (*r == Refusal::Stall) {
        int ms = 0;
        {
            std::lock_guard<std::mutex> lock(gMutex);
            ms = gStallMs;
        }
        ++gStalledChecks;
        ++gChecksStalling;
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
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

}  // namespace

namespace krv::test {

RefusingFolder::RefusingFolder(const QString& folder, Refusal refusal, int stallMs) {
    std::lock_guard<std::mutex> lock(gMutex);
    gFolder = QFile::encodeName(folder).toStdString() + "/";
    gRefusal = refusal;
    gStallMs = stallMs;
    ++gGuards;
    gHeldChanged.notify_all();
}

RefusingFolder::~RefusingFolder() {
    std::lock_guard<std::mutex> lock(gMutex);
    gFolder.clear();
    ++gGuards;
    gHeldChanged.notify_all();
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
    std::lock_guard<std::mutex> lock(gMutex);
    if (gHeld.empty())
        return;
    gHeld.front()->through = true;
    gHeld.pop_front();
    gHeldChanged.notify_all();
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

}  // extern "C"
