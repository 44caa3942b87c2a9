// The wrappers of the library functions that start, configure and stop the library, identify a
// connected camera, open and close its session and configure the network transport.
// Camera-independent calls hold libraryMutex; camera calls hold that camera's mutex.
#include <QMutexLocker>

#include <cstring>

#include <krvptpif.h>

#include "adapter/connection/library_texts.h"
#include "adapter/device_adapter.h"
#include "adapter/state/connection_log.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/worker/device_adapter_callback.h"
#include "shell/globals.h"
#include "shell/settings/application_settings.h"

namespace karvotether {

using Ternary = DeviceAdapter::Ternary;

namespace {

// Callers pass the outcome of comparing a library result with 1, so any other value the library
// returns counts as Ternary_False.
Ternary ternary(bool ok) {
    return ok ? DeviceAdapter::Ternary_True : DeviceAdapter::Ternary_False;
}

}  // namespace

// --- library texts -------------------------------------------------------------------------

PtpipPcName makePcName(const QString& name) {
    PtpipPcName record;
    // The zeroed record supplies the terminating zero: the copy below takes only the name's own
    // bytes and adds none. An empty name gives a zero record with len 0.
    std::memset(&record, 0, sizeof record);
    const QByteArray utf8 = name.toUtf8();
    // The byte at `cut` is the first one left out. If it is a continuation byte, its character
    // began before the cut, so the cut moves back to that character's lead byte. With 254 ASCII
    // letters and then a two-byte character the text has 256 bytes: cut starts at 255, utf8[255]
    // is a continuation byte, cut becomes 254, utf8[254] is a lead byte and the loop ends with len
    // 254. A text of 255 bytes or fewer is taken whole.
    qsizetype cut = qMin<qsizetype>(utf8.size(), 255);
    // Never split a character: step back over continuation bytes of the one that did not fit.
    if (cut < utf8.size()) {
        while (cut > 0 && (uchar(utf8[cut]) & 0xC0) == 0x80)
            --cut;
    }
    std::memcpy(record.name, utf8.constData(), size_t(cut));
    record.len = int32_t(cut);
    return record;
}

uint32_t dbgLogMode(bool debugEnable, int sdkDbgType) {
    if (!debugEnable)
        return 0;
    return sdkDbgType == 1 ? 1 : sdkDbgType == 2 ? 2 : 0;
}

std::array<uint8_t, 132> eventFilterRecord(bool afEvents) {
    std::array<uint8_t, 132> block{};
    if (afEvents) {
        // Writes the value lowest byte first by shifting, so the layout does not depend on the
        // byte order of the PC: 0x01000010 at offset 4 becomes 10 00 00 01 in bytes 4 to 7. The
        // count takes bytes 0 to 3, which puts the ids at 4 and 8; 4 + 32 * 4 gives the 132 bytes.
        auto put = [&](size_t at, uint32_t v) {
            for (int i = 0; i < 4; ++i)
                block[at + size_t(i)] = uint8_t(v >> (8 * i));
        };
        put(0, 2);
        put(4, 0x01000010);
        put(8, 0x020001D0);
    }
    return block;
}

QString textOf(const KRV_STRUCT_PTP_ARRAY_STRING& s) {
    // strnlen stops at the end of the array, so a text that fills it without a terminating zero is
    // still read within bounds.
    return QString::fromLatin1(s.text, qsizetype(strnlen(s.text, sizeof s.text)));
}

// --- camera-independent wrappers -------------------------------------------------------------

Ternary DeviceAdapter::adp_KRV_func_api_Init() {
    QMutexLocker locker(&libraryMutex_);
    KRV_func_api_Init();
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_Finish() {
    QMutexLocker locker(&libraryMutex_);
    return ternary(KRV_func_api_Finish() == 1);
}

Ternary DeviceAdapter::adp_KRV_func_api_DbgLog_Config() {
    bool enable = false;
    int type = 0;
    // The settings are read before libraryMutex_ is taken, so the lock covers the library call
    // alone. Without a settings object debugging counts as disabled, which gives mode 0.
    if (ApplicationSettings* settings = globalApplicationSettings()) {
        enable = settings->debugEnable();
        type = int(settings->sdkDbgType());
    }
    QMutexLocker locker(&libraryMutex_);
    KRV_func_api_DbgLog_Config(dbgLogMode(enable, type), nullptr);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_Set_SendCommand_RetryType_Config() {
    QMutexLocker locker(&libraryMutex_);
    KRV_func_api_Set_SendCommand_RetryType_Config(1, nullptr);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_Set_SendCommand_TimeOutVal_Config() {
    QMutexLocker locker(&libraryMutex_);
    KRV_func_api_Set_SendCommand_TimeOutVal_Config(5000, nullptr);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_Set_Awake_Msg(const QString& /*msg*/) {
    QMutexLocker locker(&libraryMutex_);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_SetSearchCondition(int connectDevType,
                                                           const QString& modelName) {
    // The UTF-8 copy needs a name of its own: the library gets a pointer into it, which must stay
    // valid until the call returns.
    const QByteArray model = modelName.toUtf8();
    uint8_t ok = 0;
    {
        // The inner block releases the mutex before the error signal is handed to onGui, so no
        // slot of settingErrorNotify runs while this call holds libraryMutex_. The other setters
        // that report a refusal have the same shape; keep the signal outside the block when
        // changing one.
        QMutexLocker locker(&libraryMutex_);
        ok = KRV_func_api_SetSearchCondition(uint32_t(connectDevType), model.constData());
    }
    if (ok != 1)
        onGui([this] { Q_EMIT settingErrorNotify(); });
    return ternary(ok == 1);
}

Ternary DeviceAdapter::adp_KRV_func_api_ptpip_Set_Connection_Type(int connType) {
    setConnectionType(connType);
    uint8_t ok = 0;
    {
        QMutexLocker locker(&libraryMutex_);
        ok = KRV_func_api_ptpip_Set_Connection_Type(connType, nullptr);
    }
    if (ok != 1) {
        onGui([this] { Q_EMIT settingErrorNotify(); });
        return Ternary_False;
    }
    // The command timeout goes with the connection type: 12000 ms for type 1, 5000 ms for any
    // other. It is set only after the library took the type, and it replaces a value set earlier
    // through adp_KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config, so a timeout of one's own
    // has to be set after the type.
    KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config(connType == 1 ? 12000 : 5000, nullptr);
    return Ternary_True;
}

int DeviceAdapter::adp_KRV_func_api_ptpip_Get_Connection_Type() {
    // Starts at 0 because the call's result is not looked at: if the library writes nothing, the
    // answer is type 0.
    int32_t type = 0;
    QMutexLocker locker(&libraryMutex_);
    KRV_func_api_ptpip_Get_Connection_Type(&type, nullptr);
    return type;
}

Ternary DeviceAdapter::adp_KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config(int timeOutVal_ms) {
    uint8_t ok = 0;
    {
        QMutexLocker locker(&libraryMutex_);
        ok = KRV_func_api_ptpip_Set_SendCommand_TimeOutVal_Config(timeOutVal_ms, nullptr);
    }
    if (ok != 1)
        onGui([this] { Q_EMIT settingErrorNotify(); });
    return ternary(ok == 1);
}

Ternary DeviceAdapter::adp_KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(int mSearchVal_ms,
                                                                              int timeOutVal_ms) {
    uint8_t ok = 0;
    {
        QMutexLocker locker(&libraryMutex_);
        ok = KRV_func_api_ptpip_Set_SearchDev_TimeOutVal_Config(mSearchVal_ms, timeOutVal_ms,
                                                                nullptr);
    }
    if (ok != 1)
        onGui([this] { Q_EMIT settingErrorNotify(); });
    return ternary(ok == 1);
}

Ternary DeviceAdapter::adp_KRV_func_api_ptpip_Set_Pc_Name(int /*pc_Name_Length*/,
                                                          const QString& pc_Name) {
    // The length argument is not used: the record counts UTF-8 bytes, while a QString counts
    // UTF-16 units. A single "é" has length 1 as a QString but takes 2 bytes here.
    const PtpipPcName record = makePcName(pc_Name);
    uint8_t ok = 0;
    {
        QMutexLocker locker(&libraryMutex_);
        ok = KRV_func_api_ptpip_Set_Pc_Name(record, nullptr);
    }
    if (ok != 1)
        onGui([this] { Q_EMIT settingErrorNotify(); });
    return ternary(ok == 1);
}

Ternary DeviceAdapter::adp_KRV_func_api_ptpip_Set_Ip_Addr(const QString& ipAddr) {
    // No address (the start-up's null) clears the library's address; the library refuses an
    // empty text.
    const QByteArray ip = ipAddr.toLatin1();
    uint8_t ok = 0;
    {
        QMutexLocker locker(&libraryMutex_);
        ok = KRV_func_api_ptpip_Set_Ip_Addr(ip.isEmpty() ? nullptr : ip.constData(), nullptr);
    }
    if (ok != 1)
        onGui([this] { Q_EMIT settingErrorNotify(); });
    return ternary(ok == 1);
}

QString DeviceAdapter::adp_KRV_func_api_ptpip_Get_Ip_Addr() {
    char ip[16] = {};
    uint8_t ok = 0;
    {
        QMutexLocker locker(&libraryMutex_);
        ok = KRV_func_api_ptpip_Get_Ip_Addr(ip, nullptr);
    }
    if (ok != 1)
        return QString();
    return QString::fromLatin1(ip, qsizetype(strnlen(ip, sizeof ip)));
}

// `dev_index` is the index of the library's own find (PtpipDeviceInfo::index), not the devIndex of
// a connected camera's record. An empty result means there is no certificate text, and the
// functions that save certificates treat it as a failure.
QString DeviceAdapter::adp_KRV_func_api_ptpip_GetCertPEM(int dev_index) {
    QMutexLocker locker(&libraryMutex_);
    // The pointer belongs to the library, so the text is copied into a QString while the mutex is
    // still held.
    const char* pem = KRV_func_api_ptpip_GetCertPEM(uint32_t(dev_index), nullptr);
    return pem != nullptr ? QString::fromLatin1(pem) : QString();
}

Ternary DeviceAdapter::adp_KRV_func_api_ptpip_SetCerFilePath(int dev_index,
                                                             const QString& filePath) {
    const QByteArray path = filePath.toLocal8Bit();
    // Pairing a camera again calls this with certificatePathMutex held, so the lock order is
    // certificatePathMutex first, then libraryMutex_. Taking certificatePathMutex while holding
    // libraryMutex_ could deadlock.
    QMutexLocker locker(&libraryMutex_);
    return ternary(
        KRV_func_api_ptpip_SetCerFilePath(uint32_t(dev_index), path.constData(), nullptr) == 1);
}

// Pairing again calls this before adp_KRV_func_api_ptpip_GetCertPEM, so that the PEM text it reads
// is what the camera shows now. It makes that call through offGuiThread.
Ternary DeviceAdapter::adp_KRV_func_api_ptpip_UpdateCer(int dev_index) {
    QMutexLocker locker(&libraryMutex_);
    return ternary(KRV_func_api_ptpip_UpdateCer(uint32_t(dev_index), nullptr) == 1);
}

Ternary DeviceAdapter::adp_KRV_func_api_ptpip_StopGetDeviceInfo() {
    QMutexLocker locker(&libraryMutex_);
    return ternary(KRV_func_api_ptpip_StopGetDeviceInfo(nullptr) == 1);
}

Ternary DeviceAdapter::adp_Krv_func_api_Get_Error(quint32& result) {
    QMutexLocker locker(&libraryMutex_);
    // The code goes out through `result` unchanged; the returned Ternary_True says nothing about
    // whether there was an error.
    result = Krv_func_api_Get_Error();
    return Ternary_True;
}

// --- camera wrappers -----------------------------------------------------------------------

namespace {

using TextGetter = uint8_t (*)(char*, uint32_t, uint32_t*, const char*, int*);

}  // namespace

// One of the four single-text getters: the text on success; nothing on failure.
static bool readDeviceText(const DeviceAdapter& adapter, TextGetter getter, const QString& uuid,
                           QString* text) {
    // The getter is told the buffer's size, and the text ends at the first zero byte or at the
    // buffer's end; the length it reports is not used. On failure `*text` stays as the caller left
    // it, which the serial number getter relies on to end up with an empty text.
    char buffer[256] = {};
    uint32_t length = 0;
    const uint8_t ok = adapter.callCamera(uuid, [&](const char* uuid8) {
        return getter(buffer, sizeof buffer, &length, uuid8, nullptr);
    });
    if (ok != 1)
        return false;
    *text = QString::fromLatin1(buffer, qsizetype(strnlen(buffer, sizeof buffer)));
    return true;
}

Ternary DeviceAdapter::adp_KRV_func_api_GetDeviceInfo(const QString& device_uuid,
                                                      DeviceInfo* info) {
    if (info == nullptr)
        return Ternary_False;
    KRV_STRUCT_DEVICE_INFO record;
    std::memset(&record, 0, sizeof record);
    const uint8_t ok = callCamera(device_uuid, [&](const char* uuid8) {
        return KRV_func_api_GetDeviceInfo(&record, uuid8, nullptr);
    });
    if (ok != 1)
        return Ternary_False;
    // The fields are filled only after a successful read, so on failure the caller's record keeps
    // what it held before.
    info->vendorName = textOf(record.manufacturer);
    info->modelName = textOf(record.model);
    info->versionInfo = textOf(record.device_version);
    info->serialNo = textOf(record.serial_number);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_GetDeviceInfo_ModelName(const QString& device_uuid) {
    // A null `out` sends the text to the adapter's own property, here setCamModelName; a caller
    // that passes `out` gets the text and leaves the property alone. The vendor, version, serial
    // number and individual id pairs work the same way.
    return adp_KRV_func_api_GetDeviceInfo_ModelName(device_uuid, nullptr);
}

Ternary DeviceAdapter::adp_KRV_func_api_GetDeviceInfo_ModelName(const QString& device_uuid,
                                                                QString* out) {
    QString text;
    if (!readDeviceText(*this, &KRV_func_api_GetDeviceInfo_ModelName, device_uuid, &text))
        return Ternary_False;
    // The cast to void gives both branches of the conditional the same type, since the assignment
    // alone would yield a QString reference. After a failed read this line is not reached, so
    // neither target changes.
    out != nullptr ? void(*out = text) : setCamModelName(text);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_GetDeviceInfo_VendorName(const QString& device_uuid) {
    return adp_KRV_func_api_GetDeviceInfo_VendorName(device_uuid, nullptr);
}

Ternary DeviceAdapter::adp_KRV_func_api_GetDeviceInfo_VendorName(const QString& device_uuid,
                                                                 QString* out) {
    QString text;
    if (!readDeviceText(*this, &KRV_func_api_GetDeviceInfo_VendorName, device_uuid, &text))
        return Ternary_False;
    out != nullptr ? void(*out = text) : setCamMaker(text);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_GetDeviceInfo_VersionInfo(const QString& device_uuid) {
    return adp_KRV_func_api_GetDeviceInfo_VersionInfo(device_uuid, nullptr);
}

Ternary DeviceAdapter::adp_KRV_func_api_GetDeviceInfo_VersionInfo(const QString& device_uuid,
                                                                  QString* out) {
    QString text;
    if (!readDeviceText(*this, &KRV_func_api_GetDeviceInfo_VersionInfo, device_uuid, &text))
        return Ternary_False;
    out != nullptr ? void(*out = text) : setCamFirmVer(text);
    return Ternary_True;
}

Ternary DeviceAdapter::adp_KRV_func_api_GetDeviceInfo_SerialNo(const QString& device_uuid) {
    return adp_KRV_func_api_GetDeviceInfo_SerialNo(device_uuid, nullptr);
}

Ternary DeviceAdapter::adp_KRV_func_api_GetDeviceInfo_SerialNo(const QString& device_uuid,
                                                               QString* out) {
    // Unlike the other texts, a failed read clears the serial number.
    QString text;
    const bool ok = readDeviceText(*this, &KRV_func_api_GetDeviceInfo_SerialNo, device_uuid, &text);
    // Runs after a failure too, with `text` still empty. An empty serial number alone therefore
    // does not tell a failed read from a camera that reports none; the return value does.
    out != nullptr ? void(*out = text) : setCamSerialNo(text);
    return ternary(ok);
}

Ternary DeviceAdapter::adp_KRV_func_api_Body_SettingInfo_Get_Individual_Id(
    const QString& device_uuid) {
    return adp_KRV_func_api_Body_SettingInfo_Get_Individual_Id(device_uuid, nullptr);
}

Ternary DeviceAdapter::adp_KRV_func_api_Body_SettingInfo_Get_Individual_Id(
    const QString& device_uuid, QString* out) {
    // The id is 33 bytes of text, zero-terminated.
    constexpr size_t kIndividualIdBytes = 33;
    // The library call is given no buffer size, so the array must hold all 33 bytes of the id. The
    // extra byte stays zero, and strnlen looks at no more than the 33.
    char id[kIndividualIdBytes + 1] = {};
    const uint8_t ok = callCamera(device_uuid, [&](const char* uuid8) {
        return KRV_func_api_Body_SettingInfo_Get_Individual_Id(id, uuid8, nullptr);
    });
    // Like the serial number, a failed read clears the id.
    const QString text =
        ok == 1 ? QString::fromLatin1(id, qsizetype(strnlen(id, kIndividualIdBytes))) : QString();
    out != nullptr ? void(*out = text) : setCamIndividualId(text);
    return ternary(ok == 1);
}

Ternary DeviceAdapter::adp_KRV_func_api_GetDeviceInfo_ExtInfo(const QString& device_uuid,
                                                              DeviceExtInfo* info) {
    if (info == nullptr)
        return Ternary_False;
    // All 40 bytes go to the decoder whatever `length` says, so bytes the camera did not send are
    // read as zero. Unlike GetDeviceInfo, a failure resets `*info` to its defaults.
    uint8_t reply[40] = {};
    uint32_t length = 0;
    const uint8_t ok = callCamera(device_uuid, [&](const char* uuid8) {
        return KRV_func_api_ExtGetDeviceID(0, 0, reply, sizeof reply, &length, uuid8, nullptr);
    });
    *info = ok == 1 ? decodeDeviceExtInfo(reply, sizeof reply) : DeviceExtInfo{};
    return ternary(ok == 1);
}

Ternary DeviceAdapter::adp_KRV_func_api_OpenSession(const QString& device_uuid) {
    auto open = [this](const QString& uuid) {
        return callCamera(uuid, [](const char* uuid8) {
                   uint32_t value = 0;
                   return KRV_func_api_OpenSession(0, &value, uuid8, nullptr);
               }) == 1;
    };
    // "All" is a reserved word in place of a uuid and opens a session on each camera in the map.
    // The result is then true if at least one opened, and false for an empty map.
    if (device_uuid != QLatin1String("All"))
        return ternary(open(device_uuid));
    bool any = false;
    // The map stays locked during the camera calls so that the iterator remains valid. Each
    // camera's mutex is thus taken after cameraMapMutex, and code that holds a camera's mutex must
    // not wait for the map.
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    // open() stands left of || so that it runs for each camera; with `any` first, the loop would
    // stop opening sessions after the first success. Results of fail, success, fail give false,
    // true, true.
    for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend(); ++it)
        any = open(it.key()) || any;
    return ternary(any);
}

Ternary DeviceAdapter::adp_KRV_func_api_CloseSession(const QString& device_uuid) {
    auto close = [this](const QString& uuid) {
        return callCamera(uuid, [](const char* uuid8) {
                   return KRV_func_api_CloseSession(uuid8, nullptr);
               }) == 1;
    };
    // Closing a single camera's session does not stop its live view here; only the "All" path
    // below does that.
    if (device_uuid != QLatin1String("All"))
        return ternary(close(device_uuid));
    // Every session ends (quitting): live view first stops on every camera that streams, so
    // that none is left sending (over the LAN its stream) after its session; no camera or map
    // lock is held here, as the manager's lock order asks.
    liveViewManager_.stopAll();
    bool any = false;
    // Locked only after stopAll() has returned. The loop ends the sessions but leaves the records
    // in the map, and like opening it reports true if at least one call succeeded.
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    for (auto it = d_->connectedCameras.cbegin(); it != d_->connectedCameras.cend(); ++it)
        any = close(it.key()) || any;
    return ternary(any);
}

// Takes one camera's uuid; "All" has no special meaning here. After a failed OpenSession the LAN
// connection calls CloseSession first and then this.
Ternary DeviceAdapter::adp_KRV_func_api_CloseDevice(const QString& device_uuid) {
    return ternary(callCamera(device_uuid, [](const char* uuid8) {
                       return KRV_func_api_CloseDevice(uuid8, nullptr);
                   }) == 1);
}

quint16 DeviceAdapter::adp_KRV_func_api_Net_Get_BasicStreaming_Function_UUID(
    const QString& device_uuid) {
    uint16_t value = 0;
    const uint8_t ok = callCamera(device_uuid, [&](const char* uuid8) {
        return KRV_func_api_Net_Get_BasicStreaming_Function(&value, uuid8, nullptr);
    });
    if (ok != 1)
        return 0;
    // The map is locked only after the camera call has returned, so the camera's mutex is not held
    // while waiting for it. A uuid without a record is passed over and just the value is returned.
    std::lock_guard<QRecursiveMutex> map(d_->cameraMapMutex);
    auto it = d_->connectedCameras.find(device_uuid);
    if (it != d_->connectedCameras.end())
        it->streamingFunction = value == 1;
    // The raw value is returned, but the record's flag is true for exactly 1: a reply of 2 returns
    // 2 and stores false. A return of 0 can also mean a failed call, which leaves the stored flag
    // as it was.
    return value;
}

Ternary DeviceAdapter::adp_KRV_func_api_SetEventTypeFromCamera(int value,
                                                               const QString& device_uuid) {
    // Any nonzero value counts as on: 5 sends the switch as 1 with the two AF events, 0 sends 0
    // with a block of zeros. The full 132 bytes go out in both cases.
    std::array<uint8_t, 132> block = eventFilterRecord(value != 0);
    return ternary(callCamera(device_uuid, [&](const char* uuid8) {
                       return KRV_func_api_SetEventTypeFromCamera(
                           uint32_t(value != 0), block.data(), uint32_t(block.size()), uuid8);
                   }) == 1);
}

Ternary DeviceAdapter::adp_KRV_func_api_Select_Device_Start(int dev_index) {
    // Posted as a request instead of calling the library here, so the result is postRequest's
    // answer and not that of KRV_func_api_SelectPnPDevice.
    return postRequest(request::kSelectDevice, dev_index);
}

Ternary DeviceAdapter::adp_KRV_func_api_SetEventTypeFromCamera_Start(int abort,
                                                                     const QString& device_uuid) {
    return postRequest(request::kSetEventType, abort, device_uuid);
}

}  // namespace karvotether
