#include "support/refusing_fs.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <stdio.h>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::mutex gMutex;  // guards gFolder and gLinks
std::string gFolder;
bool gLinks = false;
std::atomic<int> gRefusedRenames{0};
std::atomic<int> gRefusedLinks{0};

// True when `path` lies in the refusing folder (for a link: and links are refused).
bool refused(const char* path, bool link) {
    std::lock_guard<std::mutex> lock(gMutex);
    if (gFolder.empty() || path == nullptr || (link && !gLinks))
        return false;
    return std::strncmp(path, gFolder.c_str(), gFolder.size()) == 0;
}

}  // namespace

namespace krv::test {

RefusingFolder::RefusingFolder(const QString& folder, Refusal refusal) {
    std::lock_guard<std::mutex> lock(gMutex);
    gFolder = QFile::encodeName(folder).toStdString() + "/";
    gLinks = refusal == Refusal::NoReplaceRenameAndLinks;
}

RefusingFolder::~RefusingFolder() {
    std::lock_guard<std::mutex> lock(gMutex);
    gFolder.clear();
    gLinks = false;
}

int RefusingFolder::refusedRenames() {
    return gRefusedRenames.load();
}

int RefusingFolder::refusedLinks() {
    return gRefusedLinks.load();
}

}  // namespace krv::test

// The program's own definitions come before the C library's for every caller in the process.
extern "C" {

int renameat2(int olddirfd, const char* oldpath, int newdirfd, const char* newpath,
              unsigned int flags) noexcept {
    if ((flags & RENAME_NOREPLACE) != 0 && refused(newpath, false)) {
        ++gRefusedRenames;
        errno = EINVAL;
        return -1;
    }
    return int(::syscall(SYS_renameat2, olddirfd, oldpath, newdirfd, newpath, flags));
}

int linkat(int olddirfd, const char* oldpath, int newdirfd, const char* newpath, int flags) noexcept {
    if (refused(newpath, true)) {
        ++gRefusedLinks;
        errno = EPERM;
        return -1;
    }
    return int(::syscall(SYS_linkat, olddirfd, oldpath, newdirfd, newpath, flags));
}

int link(const char* oldpath, const char* newpath) noexcept {
    return linkat(AT_FDCWD, oldpath, AT_FDCWD, newpath, 0);
}

}  // extern "C"
