// Where received files go and how they get there: names from the camera reduced to one safe
// file-name component, names that count as taken, and the one writer through which every
// received file passes (a temporary ".part" beside the target, renamed into place only when
// complete).
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace karvotether {

// Why a file could not be saved (transferErrorNotify's reason).
enum TransferErrorReason {
    TransferError_None = 0,
    TransferError_DiskFull = 1,       // no space left on the destination
    TransferError_CannotWrite = 2,    // the file could not be created, written or renamed
    TransferError_CameraLost = 3,     // the camera went away during the transfer
    TransferError_TransferFailed = 4, // the camera refused or cut a part of the object
    TransferError_TooLarge = 5,       // larger than the transfer can address, or no memory
};

namespace reception {

// Text from a camera or the user reduced to one file-name component: separators, ":", NUL
// and control characters become "_", leading dots go, "." and ".." give nothing, at most
// 200 UTF-8 bytes cut at a character boundary. Empty when nothing is left.
QString safeComponent(const QString& text);

// A camera's file name made safe: the stem through safeComponent, the extension kept when it
// is letters and digits only, else `kindExtension` (".jpg"). Empty when the stem is empty.
QString safeFileName(const QString& name, const QString& kindExtension);

// The name of a camera for folders and name prefixes: its individual id, else model "_"
// serial, else the serial, else "Camera"; always one safe component.
QString cameraName(const QString& individualId, const QString& modelName, const QString& serial);

// The last collision suffix a name search tries ("_9999"); beyond it the search gives up.
constexpr int kMaxNameSuffix = 9999;

// What a folder says of a name. Only "no such file" makes it free: a folder that does not
// answer (a dropped share, a FUSE mount whose daemon died, a pulled disk) leaves it neither
// free nor taken, and nothing can be saved there.
enum class NameState { Free, Taken, Unanswered };

// A name is taken while the file, or "<name>.part", exists in the folder: the latter is another
// writer's file on its way there, which a plain rename may later put over it. The temporary names
// of ReceivedFileWriter (below) hold no name.
NameState nameState(const QString& folder, const QString& name);

// The first name nameAt(k), k = first .. last, that is free. `state` Free: `name` is it;
// Unanswered: `name` is the one the folder did not answer for; Taken: every one is taken.
struct FreeName {
    NameState state = NameState::Taken;
    QString name;
};
FreeName firstFreeName(const QString& folder, int first, int last,
                       const std::function<QString(int)>& nameAt);

// "stem_kk.ext" (kk two digits, more from 100) for k.
QString suffixedName(const QString& name, int k);

// The temporary files of this process, or of an earlier run, that are still to be removed: each
// could not be removed when its transfer failed (its folder did not answer then). Only files
// remembered here are ever removed, and each by its name, which only its writer could have made
// (see ReceivedFileWriter): a ".part" of another program stays whatever its name.
//
// A file is forgotten once its folder says it is gone: the file is not there while the folder
// is, with other files. A folder that is not there (an unmounted share, an unplugged disk: the
// folder's path is gone), or that holds nothing (the mount point of a share that is not
// mounted), keeps the file on the list, to be removed when the folder comes back; but only for
// kMissingFolderDays from the first try that found it so, since a folder deleted for good on a
// disk that is there looks the same.
//
// Between runs the list lives in the settings ("receptionLeftovers"), one entry per file: its
// path, or, once its folder was found missing or empty, that day ("yyyy-MM-dd") and a space
// before it.
// Several instances may share the settings file (a roaming home): each adds and removes only
// its own entries (merged()), and the list holds at most kMaxStored entries.
namespace leftovers {
constexpr int kMissingFolderDays = 90;
constexpr int kMaxStored = 200;

void remember(const QString& path);
// Tries each remembered file again (those in `folder` only, when one is given): gone, removed,
// or its folder missing or empty for too long, it is forgotten; a folder that does not answer,
// or is missing or empty, keeps it.
void retry(const QString& folder = QString());
int count();
// The files remembered whose folder did not answer at the last try, or that were not tried yet:
// what keeps a sweep going. One whose folder was missing or empty waits for the next start, or
// for a file that goes into that folder.
int waiting();
// Whether `path` names a temporary file as a writer makes it ("<name>.<pid>-<8 hex>.part"): only
// such a name is taken up from an earlier run.
bool writerMade(const QString& path);
// The path an entry of the stored list names; empty when it names none.
QString storedPath(const QString& entry);
// Takes up the stored list an earlier run left (its entries of a writer's form only).
void takeUp(const QStringList& stored);
// The stored list `stored` (as the settings hold it now, other instances' entries included) with
// this process's own changes: what it removed or forgot goes; what it remembered, and the
// temporary files of its writers at work (a write or a create that a folder holds at the quit
// leaves its file behind), is added; the entries it took up get the day their folder was first
// found missing or empty. Another instance's entries stay as they are; entries not of a writer's
// form go.
QStringList merged(const QStringList& stored);
}  // namespace leftovers

// Receives one file. open() creates a temporary file "<name>.<pid>-<random>.part" beside the name
// exclusively, so that its name is this writer's alone (a taken name gives way to the next free
// suffix; a folder that does not answer is an error); append() writes and checks every byte;
// commit() flushes, syncs, renames the temporary file to its name without replacing anything (a
// name taken meanwhile gives way to the next free suffix) and syncs the folder. Where the file
// system refuses a no-replace rename, a hard link takes its place, and where links are refused
// too, an exclusive create claims the name before a plain rename. Any failure, and destruction
// before commit(), removes the temporary file; one that cannot be removed then (a mount that
// stopped answering refuses writes, syncs and stats of the open file as well) is remembered by
// its name (leftovers). The temporary name counts among the leftovers' writers at work from
// before its create until it is renamed or removed. Not thread-safe; one writer per file.
class ReceivedFileWriter {
public:
    ReceivedFileWriter() = default;
    ~ReceivedFileWriter();
    ReceivedFileWriter(const ReceivedFileWriter&) = delete;
    ReceivedFileWriter& operator=(const ReceivedFileWriter&) = delete;

    bool open(const QString& folder, const QString& name);
    bool append(const uint8_t* data, uint64_t length);
    bool commit();
    void discard();

    // After a failure: TransferError_DiskFull or TransferError_CannotWrite.
    TransferErrorReason error() const { return error_; }
    // The file's name and full path (after commit: where it landed).
    QString fileName() const { return name_; }
    QString finalPath() const;
    uint64_t written() const { return written_; }

private:
    bool failed(int err);
    // Removes the temporary file, or remembers it when its folder does not let it go.
    void removePart();

    int fd_ = -1;
    QString folder_;
    QString name_;
    QString partPath_;
    uint64_t written_ = 0;
    TransferErrorReason error_ = TransferError_None;
};

}  // namespace reception
}  // namespace karvotether
