#include "liveview/received_file.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace karvotether::reception {
namespace {

Q_LOGGING_CATEGORY(lcReception, "karvotether.reception")

constexpr int kMaxComponentBytes = 200;

bool isAsciiAlnum(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

// Whether anything stands under `path`; *err holds the errno of an unanswered check.
NameState pathState(const QString& path, int* err) {
    struct stat st;
    if (::lstat(encoded(path).constData(), &st) == 0)
        return NameState::Taken;
    if (errno == ENOENT)
        return NameState::Free;
    *err = errno;
    return NameState::Unanswered;
}

// Where a file system refuses renameat2's RENAME_NOREPLACE (FUSE mounts without rename2 such
// as ntfs-3g and sshfs, NFS, CIFS): the flag is not understood, nothing was moved.
bool flagRefused(int err) {
    return err == EINVAL || err == ENOSYS || err == EOPNOTSUPP;
}

// Where hard links are refused (FAT, many FUSE and network file systems).
bool linkRefused(int err) {
    return err == EPERM || err == EOPNOTSUPP || err == ENOSYS || err == EMLINK || err == EINVAL;
}

enum class Placed { Done, Taken, Failed };

// Moves the finished `from` to `to` without ever replacing a file there: Taken when the name
// holds one (nothing moved), Failed with *err otherwise. Each way gives the name only to one
// writer; `to` never shows a partial file, at most an empty claim for the moment of the last way.
Placed placeWithoutReplacing(const QByteArray& from, const QByteArray& to, int* err) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return Placed::Done;
    if (errno == EEXIST)
        return Placed::Taken;
    if (!flagRefused(errno)) {
        *err = errno;
        return Placed::Failed;
    }
    // A hard link fails on a taken name as the rename would; the ".part" then goes.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return Placed::Done;
    }
    if (errno == EEXIST)
        return Placed::Taken;
    if (!linkRefused(errno)) {
        *err = errno;
        return Placed::Failed;
    }
    // Neither: claim the name with an exclusive create, then let a plain rename replace only
    // that empty claim of ours.
    const int fd = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        if (errno == EEXIST)
            return Placed::Taken;
        *err = errno;
        return Placed::Failed;
    }
    ::close(fd);
    if (::rename(from.constData(), to.constData()) == 0)
        return Placed::Done;
    *err = errno;
    ::unlink(to.constData());
    return Placed::Failed;
}

// One file to remove.
struct Leftover {
    QString path;
    QDate missingSince;   // the first try that found its folder missing or empty; invalid: none
    bool takenUp = false;  // from an earlier run's list
    bool waiting = true;   // not tried yet, or its folder did not answer at the last try
};

// The leftovers of the process. Never freed: a sweep abandoned at shut-down may still be
// inside a check of a folder that does not answer when the program ends.
struct Leftovers {
    QMutex mutex;  // leaf; guards the lists below
    QList<Leftover> files;
    QStringList open;     // the temporary files of the writers at work
    QStringList settled;  // removed, found gone, or given up: off the stored list
};

qsizetype indexOf(const QList<Leftover>& files, const QString& path) {
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (files.at(i).path == path)
            return i;
    }
    return -1;
}

// What one try of a leftover found.
enum class Tried { Settled, FolderAway, NoAnswer };

// Whether the folder holds nothing, as the mount point of a share that is not mounted does.
bool holdsNothing(const QByteArray& folder) {
    DIR* dir = ::opendir(folder.constData());
    if (dir == nullptr)
        return false;
    bool empty = true;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            empty = false;
            break;
        }
    }
    ::closedir(dir);
    return empty;
}

Tried tryRemoving(const QString& path) {
    // The name is the proof that the file is this process's: nothing else is asked of it.
    const QByteArray encodedPath = encoded(path);
    struct stat st;
    if (::lstat(encodedPath.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode) || ::unlink(encodedPath.constData()) == 0 || errno == ENOENT)
            return Tried::Settled;
        return Tried::NoAnswer;
    }
    if (errno != ENOENT && errno != ENOTDIR)
        return Tried::NoAnswer;
    // Not there. Gone for good only when its folder answers that it is there itself, with files
    // of its own; the folder is followed through a link (a link to a share that is not mounted
    // leads nowhere).
    const int slash = path.lastIndexOf(u'/');
    const QByteArray folder = encoded(path.left(std::max(slash, 1)));
    if (::stat(folder.constData(), &st) == 0)
        return S_ISDIR(st.st_mode) && holdsNothing(folder) ? Tried::FolderAway : Tried::Settled;
    return errno == ENOENT || errno == ENOTDIR ? Tried::FolderAway : Tried::NoAnswer;
}

QString storedEntry(const Leftover& file) {
    return file.missingSince.isValid()
               ? file.missingSince.toString(Qt::ISODate) + u' ' + file.path
               : file.path;
}

QDate storedDate(const QString& entry) {
    return entry.startsWith(u'/') ? QDate()
                                  : QDate::fromString(entry.section(u' ', 0, 0), Qt::ISODate);
}

// The earlier of two days, either of which may be none.
QDate earlier(const QDate& a, const QDate& b) {
    if (!a.isValid())
        return b;
    return b.isValid() && b < a ? b : a;
}

Leftovers& leftoverList() {
    static Leftovers* const list = new Leftovers;
    return *list;
}

// A temporary name no other writer can hold: the process and a random number (a folder shared
// over the network may see the same process number from another computer), made exclusively.
QString temporaryName(const QString& name) {
    return name + u'.' + QString::number(qint64(::getpid())) + u'-' +
           QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, u'0') +
           QStringLiteral(".part");
}

// How often a temporary name is drawn again when one exists already.
constexpr int kTemporaryNameTries = 8;

}  // namespace

namespace leftovers {

void remember(const QString& path) {
    Leftovers& list = leftoverList();
    QMutexLocker locker(&list.mutex);
    if (indexOf(list.files, path) < 0)
        list.files.append({path, QDate()});
}

void retry(const QString& folder) {
    Leftovers& list = leftoverList();
    QStringList todo;
    {
        QMutexLocker locker(&list.mutex);
        for (const Leftover& file : std::as_const(list.files))
            todo.append(file.path);
    }
    // A folder of its own: another one that hangs (a hard network mount) does not hold it up.
    if (!folder.isEmpty()) {
        const QString inside = QDir::cleanPath(folder) + u'/';
        todo.removeIf([&](const QString& path) { return !path.startsWith(inside); });
    }
    if (todo.isEmpty())
        return;
    QList<Tried> found;
    for (const QString& path : std::as_const(todo))
        found.append(tryRemoving(path));
    const QDate today = QDate::currentDate();
    QMutexLocker locker(&list.mutex);
    for (qsizetype i = 0; i < todo.size(); ++i) {
        const qsizetype at = indexOf(list.files, todo.at(i));
        if (at < 0)
            continue;  // settled by another try meanwhile
        Leftover& file = list.files[at];
        bool settled = found.at(i) == Tried::Settled;
        if (found.at(i) == Tried::FolderAway) {
            if (file.waiting)
                qCInfo(lcReception)
                    << "the folder of a temporary file to remove is missing or empty:" << file.path;
            if (!file.missingSince.isValid())
                file.missingSince = today;
            settled = file.missingSince.daysTo(today) > kMissingFolderDays;
            if (settled)
                qCInfo(lcReception) << "given up after" << kMissingFolderDays
                                    << "days without its folder:" << file.path;
        } else if (settled) {
            qCInfo(lcReception) << "a temporary file to remove is gone:" << file.path;
        }
        file.waiting = found.at(i) == Tried::NoAnswer;
        if (settled) {
            if (!list.settled.contains(file.path))
                list.settled.append(file.path);
            list.files.removeAt(at);
        }
    }
}

int count() {
    Leftovers& list = leftoverList();
    QMutexLocker locker(&list.mutex);
    return int(list.files.size());
}

int waiting() {
    Leftovers& list = leftoverList();
    QMutexLocker locker(&list.mutex);
    return int(std::count_if(list.files.cbegin(), list.files.cend(),
                             [](const Leftover& file) { return file.waiting; }));
}

bool writerMade(const QString& path) {
    static const QRegularExpression form(QStringLiteral("^/.*/[^/]+\\.[0-9]+-[0-9a-f]{8}\\.part$"));
    return form.match(path).hasMatch() && QDir::cleanPath(path) == path;
}

QString storedPath(const QString& entry) {
    if (entry.startsWith(u'/'))
        return entry;
    const QString path = entry.section(u' ', 1);
    return storedDate(entry).isValid() && path.startsWith(u'/') ? path : QString();
}

void takeUp(const QStringList& stored) {
    Leftovers& list = leftoverList();
    QMutexLocker locker(&list.mutex);
    for (const QString& entry : stored) {
        const QString path = storedPath(entry);
        if (!writerMade(path) || indexOf(list.files, path) >= 0 || list.settled.contains(path))
            continue;
        Leftover file{path, storedDate(entry)};
        file.takenUp = true;
        list.files.append(file);
    }
}

QStringList merged(const QStringList& stored) {
    Leftovers& list = leftoverList();
    QMutexLocker locker(&list.mutex);
    QList<Leftover> out;
    for (const QString& entry : stored) {
        const QString path = storedPath(entry);
        if (writerMade(path) && !list.settled.contains(path) && indexOf(out, path) < 0)
            out.append({path, storedDate(entry)});
    }
    for (const Leftover& file : std::as_const(list.files)) {
        const qsizetype at = indexOf(out, file.path);
        if (at >= 0)
            out[at].missingSince = earlier(out.at(at).missingSince, file.missingSince);
        else if (!file.takenUp)  // one taken up and no longer listed was settled by another run
            out.append(file);
    }
    for (const QString& path : std::as_const(list.open)) {
        if (indexOf(out, path) < 0)
            out.append({path, QDate()});
    }
    // The oldest go first.
    if (out.size() > kMaxStored)
        out.remove(0, out.size() - kMaxStored);
    QStringList entries;
    for (const Leftover& file : std::as_const(out))
        entries.append(storedEntry(file));
    return entries;
}

namespace {

// The writers' temporary files while they stand.
void opened(const QString& path) {
    Leftovers& list = leftoverList();
    QMutexLocker locker(&list.mutex);
    list.open.append(path);
}

void closed(const QString& path) {
    Leftovers& list = leftoverList();
    QMutexLocker locker(&list.mutex);
    list.open.removeOne(path);
}

}  // namespace

}  // namespace leftovers

QString safeComponent(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'/' || u == u'\\' || u == u':' || u < 0x20 || u == 0x7F ||
            c.category() == QChar::Other_Control)
            out += u'_';
        else
            out += c;
    }
    while (out.startsWith(u'.'))
        out.remove(0, 1);
    // Cut at a character boundary (never inside a surrogate pair) within the byte budget.
    while (out.toUtf8().size() > kMaxComponentBytes) {
        int cut = out.size() - 1;
        if (cut > 0 && out.at(cut).isLowSurrogate())
            --cut;
        out.truncate(cut);
    }
    if (out == u"." || out == u"..")
        return QString();
    return out;
}

QString safeFileName(const QString& name, const QString& kindExtension) {
    const int dot = name.lastIndexOf(u'.');
    QString stem = dot > 0 ? name.left(dot) : name;
    QString extension = dot > 0 ? name.mid(dot) : QString();
    bool plain = extension.size() > 1;
    for (int i = 1; plain && i < extension.size(); ++i)
        plain = isAsciiAlnum(extension.at(i));
    if (!plain)
        extension = kindExtension;
    // Leave room for the extension and a collision suffix within the byte budget.
    stem = safeComponent(stem);
    if (stem.isEmpty())
        return QString();
    while (stem.toUtf8().size() + extension.toUtf8().size() + 5 > kMaxComponentBytes)
        stem.chop(stem.size() > 1 && stem.at(stem.size() - 1).isLowSurrogate() ? 2 : 1);
    return stem.isEmpty() ? QString() : stem + extension;
}

QString cameraName(const QString& individualId, const QString& modelName, const QString& serial) {
    QString name = safeComponent(individualId);
    if (name.isEmpty()) {
        const QString model = safeComponent(modelName);
        const QString number = safeComponent(serial);
        name = !model.isEmpty() && !number.isEmpty() ? model + u'_' + number : number;
    }
    if (name.isEmpty())
        name = QStringLiteral("Camera");
    return safeComponent(name);
}

NameState nameState(const QString& folder, const QString& name) {
    const QString path = QDir(folder).filePath(name);
    int err = 0;
    const NameState file = pathState(path, &err);
    if (file != NameState::Free)
        return file;
    return pathState(path + QStringLiteral(".part"), &err);
}

FreeName firstFreeName(const QString& folder, int first, int last,
                       const std::function<QString(int)>& nameAt) {
    FreeName found;
    for (int k = first; k <= last; ++k) {
        found.name = nameAt(k);
        found.state = nameState(folder, found.name);
        if (found.state != NameState::Taken)
            return found;
    }
    return found;
}

QString suffixedName(const QString& name, int k) {
    const int dot = name.lastIndexOf(u'.');
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    return stem + u'_' + QString::number(k).rightJustified(2, u'0') + extension;
}

ReceivedFileWriter::~ReceivedFileWriter() {
    discard();
}

bool ReceivedFileWriter::failed(int err) {
    error_ = err == ENOSPC || err == EDQUOT ? TransferError_DiskFull : TransferError_CannotWrite;
    discard();
    return false;
}

bool ReceivedFileWriter::open(const QString& folder, const QString& name) {
    discard();
    // A temporary file an earlier failure left goes now that its folder may answer again.
    leftovers::retry(folder);
    error_ = TransferError_None;
    written_ = 0;
    folder_ = folder;
    for (int k = 0; k <= kMaxNameSuffix; ++k) {
        const QString candidate = k == 0 ? name : suffixedName(name, k);
        int err = 0;
        const NameState state = pathState(QDir(folder).filePath(candidate), &err);
        if (state == NameState::Unanswered)
            return failed(err);
        if (state == NameState::Taken ||
            pathState(QDir(folder).filePath(candidate) + QStringLiteral(".part"), &err) ==
                NameState::Taken)
            continue;
        for (int tries = 0; tries < kTemporaryNameTries; ++tries) {
            const QString part = QDir(folder).filePath(temporaryName(candidate));
            // Counted before the create: a folder that holds the create may make the file after
            // the quit wrote the list down, or after the program ended. A later run's removal of
            // a name that holds no file is harmless.
            leftovers::opened(part);
            const int fd = ::open(encoded(part).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
            const int err = errno;
            if (fd >= 0) {
                fd_ = fd;
                name_ = candidate;
                partPath_ = part;
                return true;
            }
            // Not made; a name that exists is another writer's.
            leftovers::closed(part);
            if (err != EEXIST)
                return failed(err);
        }
        return failed(EEXIST);
    }
    return failed(EEXIST);
}

bool ReceivedFileWriter::append(const uint8_t* data, uint64_t length) {
    if (fd_ < 0)
        return false;
    while (length > 0) {
        const size_t step = size_t(std::min<uint64_t>(length, 1u << 30));
        const ssize_t n = ::write(fd_, data, step);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return failed(n < 0 ? errno : ENOSPC);
        data += n;
        length -= uint64_t(n);
        written_ += uint64_t(n);
    }
    return true;
}

bool ReceivedFileWriter::commit() {
    if (fd_ < 0)
        return false;
    if (::fsync(fd_) != 0)
        return failed(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        const int err = errno;
        removePart();
        error_ = err == ENOSPC || err == EDQUOT ? TransferError_DiskFull
                                                 : TransferError_CannotWrite;
        return false;
    }
    for (int k = 0; k <= kMaxNameSuffix; ++k) {
        const QString candidate = k == 0 ? name_ : suffixedName(name_, k);
        const QString target = QDir(folder_).filePath(candidate);
        // Never replaces: a name that appeared meanwhile keeps its file, and one that another
        // writer's ".part" is on its way to is left to it.
        int err = 0;
        if (pathState(target + QStringLiteral(".part"), &err) == NameState::Taken)
            continue;
        const Placed placed = placeWithoutReplacing(encoded(partPath_), encoded(target), &err);
        if (placed == Placed::Done) {
            name_ = candidate;
            leftovers::closed(partPath_);
            partPath_.clear();
            const int dir = ::open(encoded(folder_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (dir >= 0) {
                ::fsync(dir);
                ::close(dir);
            }
            return true;
        }
        if (placed == Placed::Failed) {
            removePart();
            error_ = err == ENOSPC ? TransferError_DiskFull : TransferError_CannotWrite;
            return false;
        }
    }
    removePart();
    error_ = TransferError_CannotWrite;
    return false;
}

void ReceivedFileWriter::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    removePart();
}

void ReceivedFileWriter::removePart() {
    if (partPath_.isEmpty())
        return;
    if (::unlink(encoded(partPath_).constData()) != 0 && errno != ENOENT)
        leftovers::remember(partPath_);
    leftovers::closed(partPath_);
    partPath_.clear();
}

QString ReceivedFileWriter::finalPath() const {
    return QDir(folder_).filePath(name_);
}

}  // namespace karvotether::reception
