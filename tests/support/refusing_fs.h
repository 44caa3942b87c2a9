// A file system that refuses calls, as some mounts a photographer uses do: the test program
// itself provides renameat2, link and linkat, and while a folder is set they refuse, for paths
// in that folder, the no-replace rename (EINVAL, as FUSE mounts without rename2 answer) and,
// when asked, hard links too (EPERM, as FAT answers). Everything else goes to the kernel.
// Link refusing_fs.cpp into the test program.
#pragma once

#include <QString>

namespace krv::test {

enum class Refusal {
    NoReplaceRename,            // renameat2 with RENAME_NOREPLACE
    NoReplaceRenameAndLinks,    // that, link and linkat
};

// Refuses as `refusal` for paths under `folder` until the guard goes.
class RefusingFolder {
public:
    RefusingFolder(const QString& folder, Refusal refusal);
    ~RefusingFolder();
    RefusingFolder(const RefusingFolder&) = delete;
    RefusingFolder& operator=(const RefusingFolder&) = delete;

    // How many calls were refused so far.
    static int refusedRenames();
    static int refusedLinks();
};

}  // namespace krv::test
