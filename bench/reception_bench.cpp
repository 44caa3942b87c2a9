// Reception of a file against a simulated USB camera, through the real library: the time from
// the camera's transfer request to the file renamed into place (ObjectCopy: naming, the .part
// writer, chunks, fsync, rename), beside reading the same bytes with the library's partial
// reads into memory, writing them to a file and fsync, measured in the same run. Per kind and
// size: JPEG 8 and 25 MiB (whole), RAW 60 MiB (chunked), a 300 MiB movie (64-bit chunks).
// The LAN column needs the namespace harness; it is reported as skipped here.
//
//   bench_reception [rounds]   (default 3; the median round is printed; writes
//                               bench_reception.json in the current folder)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <krvptpif.h>

#include "liveview/object_copy.h"
#include "model/api_operations.h"
#include "model/camera.h"
#include "model/object_store.h"
#include "model/profile.h"
#include "shell/settings/application_settings.h"
#include "usb/usb_carrier.h"

using namespace karvotether;

namespace {

// The camera through the library directly (no adapter), every kind going to the PC.
class LibraryAccess : public ObjectAccess {
public:
    // The id is copied into the object, so pointers handed to the library through u() stay valid
    // as long as this object lives, whatever happens to the caller's string.
    explicit LibraryAccess(std::string uuid) : uuid_(std::move(uuid)) {}
    const char* u() const { return uuid_.c_str(); }
    // The library writes an int, so the answer goes through a local and reaches *kind only when
    // the call returns 1; after a failure the caller's value is unchanged. The queries below work
    // the same way. The unnamed QString is ignored, since one object talks to one camera.
    bool formatType(quint32 h, quint32* kind, const QString&) override {
        int v = 0;
        if (KRV_func_api_Get_Object_FormatType(h, &v, u(), nullptr) != 1)
            return false;
        *kind = quint32(v);
        return true;
    }
    bool associatType(quint32 h, quint32* type, const QString&) override {
        int v = 0;
        if (KRV_func_api_Get_Object_AssociatType(h, &v, u(), nullptr) != 1)
            return false;
        *type = quint32(v);
        return true;
    }
    bool associatDesc(quint32 h, quint32* desc, const QString&) override {
        int v = 0;
        if (KRV_func_api_Get_Object_AssociatDesc(h, &v, u(), nullptr) != 1)
            return false;
        *desc = quint32(v);
        return true;
    }
    bool dataSize(quint32 h, quint64* size, const QString&) override {
        uint64_t v = 0;
        if (KRV_func_api_Get_Object_DataSize(h, &v, u(), nullptr) != 1)
            return false;
        *size = v;
        return true;
    }
    bool fileName(quint32 h, QString* name, const QString&) override {
        KRV_STRUCT_PTP_ARRAY_STRING s;
        // Cleared first, so text the library leaves unwritten reads as an empty name. The length
        // taken below is bounded by the array, so a name that fills it without a terminator is not
        // read past its end.
        std::memset(&s, 0, sizeof s);
        if (KRV_func_api_Get_Object_FileName(h, &s, u(), nullptr) != 1)
            return false;
        *name = QString::fromLatin1(s.text, int(qstrnlen(s.text, sizeof s.text)));
        return true;
    }
    bool getObject(quint32 h, uint8_t* b, quint32 size, const QString&) override {
        return KRV_func_api_Get_Object(h, b, size, u(), nullptr) == 1;
    }
    // The offset is 32 bits wide here, so this read cannot start at or beyond 4 GiB; getPartialEx
    // takes 64 bits for that.
    bool getPartial(quint32 h, uint8_t* b, quint32 offset, quint32 size, const QString&) override {
        return KRV_func_api_Get_Partial_Object(h, b, offset, size, u(), nullptr) == 1;
    }
    bool getPartialEx(quint32 h, uint8_t* b, quint64 offset, quint32 size,
                      const QString&) override {
        return KRV_func_api_Get_Partial_ObjectEx(h, b, offset, size, u(), nullptr) == 1;
    }
    // Answers success without telling the camera anything, so main can go on using the same handle
    // in later rounds.
    bool skipTransfer(quint32, const QString&) override { return true; }
    bool cardStatus(int* s, const QString&) override {
        *s = 1;  // no card: everything to the PC
        return true;
    }
    bool setupFilesTarget(int* t, const QString&) override {
        *t = 2;
        return true;
    }
    bool imageQuality(int* q, const QString&) override {
        *q = 4;
        return true;
    }
    bool hlgConfig(int*, const QString&) override { return true; }
    bool driveMode(int* m, const QString&) override {
        *m = 0;
        return true;
    }
    int pcCopyMask(const QString&) override { return 0xF | 8; }
    // Has to agree with setupFilesTarget above, which reports the same target 2.
    int currentFileTarget() override { return 2; }
    ReceptionCamera camera(const QString&) override { return {"u", "BENCH1", "", "KV"}; }
    int objAssociatDesc(const QString&) override { return 0; }
    void setObjAssociatDesc(const QString&, int) override {}
    // A constant, with a setter that drops its argument, so no file number is carried from one
    // round to the next through this class.
    int objCopyFileNumber(const QString&) override { return -1; }
    void setObjCopyFileNumber(const QString&, int) override {}
    void setPcSavedFilePath(const QString&) override {}
    bool recCtrl4K6K(quint32) override { return false; }
    bool eventTag(quint32*, quint32) override { return false; }
    bool streamFrame(uint8_t*, quint32*) override { return false; }

private:
    std::string uuid_;
};

// One measured object. The format also picks the path in main: 0x300D goes through receiveChunked
// and the wide baseline reads, the others through onObjectTransferRequested.
struct Row {
    const char* kind;
    uint16_t format;
    uint32_t kindBits;
    uint64_t size;
};

// Sorts its own copy, so the caller's order is kept. With an even count it takes the upper of the
// two middle values: four rounds give index 2. The list must not be empty, which main ensures by
// running at least one round.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The baseline: partial reads of TransferChunkSize into memory, one write each, fsync.
double plainTransfer(const std::string& uuid, uint32_t handle, uint64_t size, bool wide,
                     const QString& path) {
    // Started before the buffer is allocated and the file opened, so both count towards the
    // baseline, as do the fsync and the close.
    QElapsedTimer timer;
    timer.start();
    std::vector<uint8_t> buffer(std::min<uint64_t>(size, TransferChunkSize));
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (uint64_t offset = 0; offset < size;) {
        // The minimum is taken in 64 bits and only then narrowed, so a large remainder is not cut
        // off. The last piece may be shorter: with chunks of 4, a size of 10 would be read as 4, 4
        // and 2.
        const uint32_t length = uint32_t(std::min<uint64_t>(size - offset, TransferChunkSize));
        // The narrow call cuts the offset to 32 bits, so `wide` is required for objects larger
        // than 4 GiB.
        const uint8_t ok =
            wide ? KRV_func_api_Get_Partial_ObjectEx(handle, buffer.data(), offset, length,
                                                     uuid.c_str(), nullptr)
                 : KRV_func_api_Get_Partial_Object(handle, buffer.data(), uint32_t(offset),
                                                   length, uuid.c_str(), nullptr);
        if (ok != 1 || ::write(fd, buffer.data(), length) != ssize_t(length))
            std::fprintf(stderr, "baseline transfer failed\n");
        offset += length;
    }
    ::fsync(fd);
    ::close(fd);
    return double(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // A text that is not a number gives 0 from atoi and is raised to 1, because median needs at
    // least one value.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QTemporaryDir work;
    QTemporaryDir settingsDir;
    // Must come before ApplicationSettings is made: QSettings applies a new path only to objects
    // created afterwards.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());

    krv::sim::CameraProfile profile =
        krv::sim::loadProfile(krv::sim::builtinProfilePath("default"));
    auto camera = krv::sim::makeCamera(profile);
    krv::sim::UsbCarrier carrier(camera, work.filePath("cam.sock").toStdString());
    if (!carrier.start()) {
        std::fprintf(stderr, "no simulated camera\n");
        return 1;
    }
    // Names the carrier's socket to the library, so it is set once the carrier is running and
    // before the first library call.
    setenv("KRVPTPIF_SIMULATED_USB", carrier.socketPath().c_str(), 1);
    KRV_func_api_Init();
    auto table = std::make_unique<PnpDeviceTable>();
    std::memset(table.get(), 0, sizeof(PnpDeviceTable));
    KRV_func_api_GetPnPDeviceInfo(table.get(), nullptr);
    // Room for the 36 characters of a UUID and its terminator.
    char uuidText[37] = {};
    if (KRV_func_api_SelectPnPDevice(0, table.get(), uuidText, nullptr, nullptr, 0, nullptr) != 1) {
        std::fprintf(stderr, "cannot connect to the simulated camera\n");
        return 1;
    }
    // The device paths are released by the caller, and only after SelectPnPDevice has used the
    // table.
    for (uint32_t j = 0; j < table->count; ++j)
        free(table->device_path[j]);
    uint32_t session = 0;
    KRV_func_api_OpenSession(1, &session, uuidText, nullptr);
    const std::string uuid = uuidText;

    // A folder of its own inside the work folder, so emptying it after each reception touches
    // neither the camera's socket nor the baseline's file.
    const QString out = work.filePath("out");
    QDir().mkpath(out);
    ApplicationSettings settings;
    settings.setStoreFolderType(ApplicationSettings::StoFolderType_User);
    settings.setStoreFolderUrl(out);
    // Without date and camera subfolders the files are meant to land directly in `out`, the only
    // level the cleanup in the loop lists.
    settings.setStoreFolderDate(ApplicationSettings::StoFolderDate_Off);
    settings.setStoreFolderCamera(ApplicationSettings::StoFolderCamera_Off);
    settings.setFolderNameType(ApplicationSettings::FolNameType_User);
    // Keeps a pointer to the settings, which are declared earlier and therefore destroyed later.
    ObjectCopy copy(std::make_shared<LibraryAccess>(uuid), &settings);

    // The sizes are MiB shifted into bytes, as 64-bit values: 8ull << 20 is 8388608.
    const Row rows[] = {
        {"JPEG 8 MiB", 0x3801, 0, 8ull << 20},
        {"JPEG 25 MiB", 0x3801, 0, 25ull << 20},
        {"RAW 60 MiB", 0x3800, 0, 60ull << 20},
        {"movie 300 MiB", 0x300D, 3, 300ull << 20},
    };
    std::printf("%-16s %-5s %12s %12s %8s\n", "file", "link", "reception ms", "plain ms", "ratio");
    QString json = QStringLiteral("{\n  \"rows\": [\n");
    bool first = true;
    for (const Row& row : rows) {
        krv::sim::CameraObject o;
        o.format = row.format;
        o.size = row.size;
        o.fileName = row.format == 0x300D ? "P1000001.MOV" : "P1000001.JPG";
        // Added once per row; each round, reception and baseline alike, reads this same handle.
        const uint32_t handle = camera->api().objects().addObject(o, row.kindBits);
        std::vector<double> ours, plain;
        for (int r = 0; r < rounds; ++r) {
            QElapsedTimer timer;
            timer.start();
            if (row.format == 0x300D) {
                // The movie calls the chunked path directly with its size, target folder and name,
                // so the naming step that the other rows go through is not part of its figure.
                TransferErrorReason reason = TransferError_None;
                copy.receiveChunked(handle, row.size, QString(), true, out, "MOV_0001.mov", nullptr,
                                    nullptr, &reason);
            } else {
                copy.onObjectTransferRequested(handle, QString::fromStdString(uuid));
            }
            ours.push_back(double(timer.nsecsElapsed()) / 1e6);
            // Done after the clock was read, so it costs the figure nothing. The next round then
            // starts with an empty folder instead of meeting the name of the file before.
            for (const QString& f : QDir(out).entryList(QDir::Files))
                QFile::remove(QDir(out).filePath(f));
            // Run in the same round as the reception, so both medians are taken under similar load
            // and disk state.
            plain.push_back(plainTransfer(uuid, handle, row.size, row.format == 0x300D,
                                          work.filePath("plain.bin")));
            QFile::remove(work.filePath("plain.bin"));
        }
        const double a = median(ours), b = median(plain);
        std::printf("%-16s %-5s %12.1f %12.1f %8.2f\n", row.kind, "USB", a, b, b > 0 ? a / b : 0.0);
        std::printf("%-16s %-5s %12s %12s %8s\n", row.kind, "LAN", "skipped", "skipped", "-");
        // %1 is the separator, empty before the first row and a comma with a line break before
        // later ones, so the array has no trailing comma. %2 appears twice and one arg call fills
        // both places.
        json += QStringLiteral("%1    {\"file\": \"%2\", \"link\": \"USB\", \"reception_ms\": %3, "
                               "\"plain_ms\": %4, \"ratio\": %5},\n"
                               "    {\"file\": \"%2\", \"link\": \"LAN\", \"skipped\": true}")
                    .arg(first ? "" : ",\n")
                    .arg(QString::fromLatin1(row.kind))
                    .arg(a, 0, 'f', 1)
                    .arg(b, 0, 'f', 1)
                    .arg(b > 0 ? a / b : 0.0, 0, 'f', 3);
        first = false;
    }
    json += QStringLiteral("\n  ]\n}\n");
    // Torn down in the reverse order of use: the copy works through the library, and the library
    // through the carrier's socket.
    copy.shutdown();
    KRV_func_api_Finish();
    carrier.stop();
    // Written to the current folder because the temporary ones are removed when main returns.
    QFile file(QDir::current().filePath(QStringLiteral("bench_reception.json")));
    if (file.open(QIODevice::WriteOnly))
        file.write(json.toUtf8());
    return 0;
}
