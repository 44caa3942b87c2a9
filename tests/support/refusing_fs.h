// A file system that refuses calls, as some mounts a photographer uses do: the test program
// itself provides renameat2, link, linkat, lstat and lstat64, and while a folder is set they
// answer for paths in that folder as the chosen kind of mount would. Everything else goes to
// the kernel. Link refusing_fs.cpp into the test program.
#pragma once

#include <QString>

namespace krv::test {

enum class Refusal {
    NoReplaceRename,            // renameat2 with RENAME_NOREPLACE: EINVAL (FUSE without rename2)
    NoReplaceRenameAndLinks,    // that, and link and linkat: EPERM (FAT)
    NotConnected,               // lstat, renameat2, link and linkat: ENOTCONN (a FUSE mount whose
                                // daemon died, a dropped network share)
    EveryNameExists,            // lstat finds a regular file under every name
};

// Refuses as `refusal` for paths under `folder` until the guard goes.
class RefusingFolder {
public:
    RefusingFolder(const QString& folder, Refusal refusal);
    ~RefusingFolder();
    RefusingFolder(const RefusingFolder&) = delete;
    RefusingFolder& operator=(const RefusingFolder&) = delete;

    // How many calls were refused (or, for lstat, answered in place of the kernel) so far.
    static int refusedRenames();
    static int refusedLinks();
    static int refusedChecks();
};

}  // namespace krv::test
