// A file system that refuses calls, as some mounts a photographer uses do: the test program
// itself provides renameat2, link, linkat, unlink, unlinkat, lstat and lstat64, open and open64
// (exclusive creates only), and read, write, fsync, fdatasync, fstat and fstat64, and while a
// folder is set they answer for paths in that folder (and for files open there) as the chosen
// kind of mount would. Everything else, any other open and closing a file included, goes to the
// kernel. Link refusing_fs.cpp into the test program.
#pragma once

#include <QString>
#include <QStringList>

namespace krv::test {

enum class Refusal {
    NoReplaceRename,            // renameat2 with RENAME_NOREPLACE: EINVAL (FUSE without rename2)
    NoReplaceRenameAndLinks,    // that, and link and linkat: EPERM (FAT)
    NotConnected,               // lstat, renameat2, link, linkat, unlink, unlinkat and
                                // exclusive creates, and write, fsync, fdatasync and fstat of a
                                // file open there: ENOTCONN (a FUSE mount whose daemon died, a
                                // dropped network share)
    EveryNameExists,            // lstat finds a regular file under every name
    Stall,                      // lstat answers as the kernel does, after the stall (a share
                                // over a slow or failing link)
    Held,                       // lstat waits until the test lets it through (heldCheck,
                                // letThrough) or for at most 30 s, then answers as the
                                // kernel does: a share that answers at the moment the test picks
    HeldReads,                  // a read of a file open there waits until the test lets that
                                // file through (heldReads, letReadsThrough) or for at most 30 s
                                // (as far as the machine is loaded), then it and every later
                                // read of the file answer as the kernel does: a share that gives
                                // each file's bytes at the moment the test picks
};

// The moment a NotConnected folder stops answering: at the `nth` call of `call` in it (counted
// from the guard on), which fails as every call after it does. A folder that `hangs` (a hard
// network mount) fails nothing: from that call on every refused call waits until the guard goes,
// then answers as the kernel does; an exclusive create that waits has made its file first (the
// server made it; its answer does not come).
struct DiesAt {
    enum Call { Write, Sync, Rename, Create };
    Call call = Write;
    int nth = 1;
    bool hangs = false;
};

// Refuses as `refusal` for paths under `folder` until the guard goes. A Stall of a negative
// `stallMs` holds every check until the guard goes.
class RefusingFolder {
public:
    RefusingFolder(const QString& folder, Refusal refusal, int stallMs = 0);
    // Answers as the kernel does until the moment `when`, then as NotConnected.
    RefusingFolder(const QString& folder, DiesAt when);
    ~RefusingFolder();
    RefusingFolder(const RefusingFolder&) = delete;
    RefusingFolder& operator=(const RefusingFolder&) = delete;

    // How many calls were refused (or, for lstat, answered in place of the kernel) so far.
    static int refusedRenames();
    static int refusedLinks();
    static int refusedChecks();
    // Calls on files open in the folder refused so far (write, fsync, fdatasync, fstat).
    static int refusedOpenFileCalls();
    // Stall: the checks begun so far, and those still waiting.
    static int stalledChecks();
    static int checksStalling();
    // Held: the name (last path component) of the check that has waited longest, empty while
    // none waits; and letting that check through.
    static QString heldCheck();
    static void letThrough();
    // HeldReads: the names of the files whose reads wait now, longest-waiting first; and
    // letting the reads of one through.
    static QStringList heldReads();
    static void letReadsThrough(const QString& name);
    // DiesAt: whether the moment has come.
    static bool dead();
    // DiesAt with `hangs`: the calls waiting in the folder now.
    static int callsHanging();
};

}  // namespace krv::test
