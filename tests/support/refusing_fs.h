// A file system that refuses calls, as some mounts a photographer uses do: the test program
// itself provides renameat2, link, linkat, unlink, unlinkat, lstat and lstat64, and while a
// folder is set they answer for paths in that folder as the chosen kind of mount would.
// Everything else goes to the kernel. Link refusing_fs.cpp into the test program.
#pragma once

#include <QString>

namespace krv::test {

enum class Refusal {
    NoReplaceRename,            // renameat2 with RENAME_NOREPLACE: EINVAL (FUSE without rename2)
    NoReplaceRenameAndLinks,    // that, and link and linkat: EPERM (FAT)
    NotConnected,               // lstat, renameat2, link, linkat, unlink and unlinkat: ENOTCONN
                                // (a FUSE mount whose daemon died, a dropped network share)
    EveryNameExists,            // lstat finds a regular file under every name
    Stall,                      // lstat answers as the kernel does, after the stall (a share
                                // over a slow or failing link)
    Held,                       // lstat waits until the test lets it through (heldCheck,
                                // letThrough) or for at most 30 s, then answers as the
                                // kernel does: a share that answers at the moment the test picks
};

// Refuses as `refusal` for paths under `folder` until the guard goes.
class RefusingFolder {
public:
    RefusingFolder(const QString& folder, Refusal refusal, int stallMs = 0);
    ~RefusingFolder();
    RefusingFolder(const RefusingFolder&) = delete;
    RefusingFolder& operator=(const RefusingFolder&) = delete;

    // How many calls were refused (or, for lstat, answered in place of the kernel) so far.
    static int refusedRenames();
    static int refusedLinks();
    static int refusedChecks();
    // Stall: the checks begun so far, and those still waiting.
    static int stalledChecks();
    static int checksStalling();
    // Held: the name (last path component) of the check that has waited longest, empty while
    // none waits; and letting that check through.
    static QString heldCheck();
    static void letThrough();
};

}  // namespace krv::test
