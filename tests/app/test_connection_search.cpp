// The pure parts of search and connection: the search item's texts, the list's order, the
// certificate file names and scrambling keys, the password and certificate stores, the device
// table's bound and the refusals of the firmware-update request.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>

#include <cstring>
#include <string>

#include "adapter/device_adapter.h"
#include "adapter/state/device_adapter_data.h"
#include "adapter/state/lan_security.h"
#include "adapter/state/search_list_item.h"
#include "lan/camera_password.h"
#include "shell/security/password_scrambler.h"

using namespace karvotether;

namespace {

// Clearing the struct first leaves the fields not set here at zero. snprintf cuts a text too long
// for its field, but the length beside it is taken from the whole string, so callers pass texts
// shorter than the fields.
PtpipDeviceInfo lanRecord(uint32_t index, const std::string& serial,
                          const std::string& friendlyName = "KV-S5",
                          const std::string& mac = "024B52000011") {
    PtpipDeviceInfo info;
    std::memset(&info, 0, sizeof info);
    info.index = index;
    std::snprintf(info.serial, sizeof info.serial, "%s", serial.c_str());
    info.serialLength = uint32_t(serial.size());
    std::snprintf(info.friendlyName, sizeof info.friendlyName, "%s", friendlyName.c_str());
    info.friendlyNameLength = uint32_t(friendlyName.size());
    std::snprintf(info.mac, sizeof info.mac, "%s", mac.c_str());
    info.macLength = uint32_t(mac.size());
    return info;
}

// The index comes back as the item's devIndex(), which lets a test tell apart two entries with one
// serial.
SearchEntry lanEntry(uint32_t index, const std::string& serial) {
    SearchEntry entry;
    entry.lan = true;
    entry.ptpip = copyOfPtpipInfo(lanRecord(index, serial));
    return entry;
}

// The serial travels inside the device path: usbEntry(3, "KVPOS2") gives
// "usb:1-3#vid_4b52&pid_2382#KVPOS2", and the text after the second # is the serial.
SearchEntry usbEntry(uint32_t index, const std::string& serial) {
    SearchEntry entry;
    entry.usb.index = index;
    entry.devicePath = QString::fromStdString("usb:1-" + std::to_string(index) +
                                              "#vid_4b52&pid_2382#" + serial)
                           .toStdU16String();
    return entry;
}

// The cast is not checked, so each object in the list has to be a SearchCameraListItemObject.
QStringList serialsOf(const DeviceAdapter& adapter) {
    QStringList serials;
    for (QObject* o : adapter.searchList())
        serials.append(qobject_cast<SearchCameraListItemObject*>(o)->devSerialNo());
    return serials;
}

}  // namespace

// The serial is the third part of the path split at #, put in upper case and cut to its last 31
// characters; fewer than three parts give an empty serial. In "#vid_4b52&pid_2382##x" the empty
// text before the first # is part one, so part three is the empty one and x is not taken.
TEST(SearchItem, UsbSerialFromTheDevicePath) {
    // Forty characters lose their first nine, so the expected serial starts at the first j:
    // "J0123456789ABCDEFGHIJ0123456789".
    const QString forty = QStringLiteral("abcdefghij0123456789abcdefghij0123456789");
    struct Case {
        QString path;
        QString serial;
    };
    const Case cases[] = {
        {"\\\\?\\usb#vid_4b52&pid_2382#abc123#{6ac27878-a6fa-4155-ba85-f98f491d4f33}", "ABC123"},
        {"sim:/tmp/cam0.sock#vid_4b52&pid_2382#kv0000000101", "KV0000000101"},
        {"usb:1-2#vid_4b52&pid_2382#serial", "SERIAL"},  // three parts: ours
        {"usb:1-2#vid_4b52&pid_2382", ""},
        {"#vid_4b52&pid_2382##x", ""},  // empty parts count
        {"", ""},
        {"p#v#" + forty + "#g", forty.toUpper().right(31)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(usbSerialFromDevicePath(c.path), c.serial) << c.path.toStdString();
}

// The text shown is not the address itself: "024B..." starts with the characters 0, 2, 4 and B,
// whose codes are 30, 32, 34 and 42. Colons count as characters too (3a), and a short text is
// filled up with 00.
TEST(SearchItem, MacAddressIsTheCodesOfTheFirstEightCharacters) {
    struct Case {
        const char* mac;
        const char* shown;
    };
    const Case cases[] = {
        {"024B52000011", "30:32:34:42:35:32:30:30"},
        {"02:4b:52:00", "30:32:3a:34:62:3a:35:32"},
        {"AB", "41:42:00:00:00:00:00:00"},
    };
    for (const Case& c : cases) {
        char field[32] = {};
        std::memcpy(field, c.mac, std::strlen(c.mac));
        EXPECT_EQ(macAddressFromText(field, sizeof field), QString::fromLatin1(c.shown)) << c.mac;
    }
}

TEST(SearchItem, TheDateHeaderIsReadWithEnglishNamesWhateverTheLocale) {
    // A default-constructed QLocale copies the current default, which the last line puts back for
    // later tests. The checks between are EXPECTs, which do not leave the function, so a failure
    // cannot skip the restore.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German));
    struct Case {
        const char* text;
        bool valid;
        QDateTime at;
    };
    // "Mo" is the German short form of Monday and must be refused even with German as the default
    // locale.
    const Case cases[] = {
        {"Mon, 01 Jan 2024 00:00:00 GMT", true, QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC)},
        {"Tue, 17 Dec 2024 23:59:58 GMT", true,
         QDateTime(QDate(2024, 12, 17), QTime(23, 59, 58), Qt::UTC)},
        {"Mo, 01 Jan 2024 00:00:00 GMT", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        const QDateTime at = devInfoDateFromText(QString::fromLatin1(c.text));
        EXPECT_EQ(at.isValid(), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(at, c.at) << c.text;
            // Comparing QDateTime values compares instants, so a local time for the same moment
            // would pass the line above; the time spec needs its own check.
            EXPECT_EQ(at.timeSpec(), Qt::UTC);
        }
    }
    QLocale::setDefault(previous);
}

// Known cameras sort by their position in cameraList and unknown ones follow. The entries arrive
// with positions 2, 0, none, 2 and come out as 0, 2, 2, none.
TEST(SearchList, KnownCamerasFirstInCameraListOrderThenByArrival) {
    DeviceAdapter adapter;
    {
        // The lock covers the direct writes to the camera list and is released at the end of the
        // block, before the adapter is handed any entries.
        std::lock_guard<QRecursiveMutex> map(adapter.data().cameraMapMutex);
        const char* known[] = {"KVPOS0", "KVPOS1", "KVPOS2"};
        for (int i = 0; i < 3; ++i)
            adapter.data().cameraList[size_t(i)].serialNo = QString::fromLatin1(known[i]);
        adapter.data().cameraListCount = 3;
    }
    QSignalSpy changed(&adapter, &DeviceAdapter::searchListChanged);
    // Positions 2 and 0 and an unknown camera, in that order; then position 2 again, over USB.
    adapter.handOverSearchEntries({lanEntry(0, "KVPOS2"), lanEntry(1, "KVPOS0"),
                                   lanEntry(2, "KVNEW"), usbEntry(3, "KVPOS2")});
    EXPECT_EQ(serialsOf(adapter), (QStringList{"KVPOS0", "KVPOS2", "KVPOS2", "KVNEW"}));
    const auto list = adapter.searchList();
    // Index 0 is the LAN entry that came first; the USB entry with the same serial has index 3.
    // The order must be stable, and the two stay separate items.
    EXPECT_EQ(qobject_cast<SearchCameraListItemObject*>(list[1])->devIndex(), 0)
        << "an equal place stays ahead";
    EXPECT_EQ(changed.count(), 1);

    QPointer<QObject> first = list[0];
    adapter.clearSearchList();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(adapter.searchList().isEmpty());
    EXPECT_FALSE(first.isNull()) << "released only after the signal, by the event loop";
    // No event loop runs in this test, so the deferred deletions are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    adapter.clearSearchList();
    EXPECT_EQ(changed.count(), 2) << "an empty list emits nothing";
}

// A further LAN entry for a listed serial is merged into the existing item. It arrives with enable
// true, and the item's false must win, or a repeated answer would tick a camera the user had
// unticked.
TEST(SearchList, ALanCameraHeardAgainStaysOneItemWithTheUsersCheck) {
    DeviceAdapter adapter;
    adapter.handOverSearchEntries({lanEntry(0, "KVAGAIN"), lanEntry(1, "KVOTHER")});
    QCoreApplication::processEvents();
    ASSERT_EQ(serialsOf(adapter), (QStringList{"KVAGAIN", "KVOTHER"}));
    auto* item = qobject_cast<SearchCameraListItemObject*>(adapter.searchList().at(0));
    item->setEnable(false);
    SearchEntry again = lanEntry(0, "KVAGAIN");
    again.enable = true;
    adapter.handOverSearchEntries({again});
    QCoreApplication::processEvents();
    EXPECT_EQ(serialsOf(adapter), (QStringList{"KVAGAIN", "KVOTHER"}));
    EXPECT_EQ(adapter.searchList().at(0), item) << "the same item, refreshed";
    EXPECT_FALSE(item->enable()) << "unchecked as the user left it";
}

// A plain serial is used as it is; others get a digest name of fixed length: 7 for "sha256-", 64
// hex digits and 4 for ".cer", 75 in all. Different serials must still give different names, or
// two cameras would share one file.
TEST(LanSecurity, CertificateFileNamesComeFromTheSerialAndStayInTheFolder) {
    // Made of an allowed letter, so its length alone must lead to the digest name.
    const QString tooLong = QString(300, QLatin1Char('S'));
    struct Case {
        QString serial;
        bool plain;  // the serial itself plus ".cer"
    };
    const Case cases[] = {
        {"KV0000000101", true}, {"kv-01_a.b", true}, {"../x", false},
        {"a/b", false},         {"..", false},       {".hidden", false},
        {"a\\b", false},        {tooLong, false},    {"名前", false},
    };
    for (const Case& c : cases) {
        const QString name = certificateFileNameForSerial(c.serial);
        if (c.plain) {
            EXPECT_EQ(name, c.serial + ".cer");
        } else {
            EXPECT_TRUE(name.startsWith("sha256-")) << name.toStdString();
            EXPECT_EQ(name.size(), 7 + 64 + 4);
        }
        EXPECT_FALSE(name.contains('/') || name.contains('\\') || name.startsWith('.'));
        // cleanPath resolves "." and ".." parts, so a path it leaves unchanged stays in the
        // folder.
        EXPECT_EQ(QDir::cleanPath("/cer/" + name), "/cer/" + name) << name.toStdString();
    }
    EXPECT_TRUE(certificateFileNameForSerial(QString()).isEmpty()) << "no file without a serial";
    EXPECT_NE(certificateFileNameForSerial("../x"), certificateFileNameForSerial("../y"));

    // The friendly name, which the network hands in, plays no part.
    DeviceAdapter adapter;
    EXPECT_EQ(adapter.certificateFileName(lanRecord(0, "KVA", "../x")), "KVA.cer");
    EXPECT_EQ(adapter.certificateFileName(lanRecord(1, "KVB", "../x")), "KVB.cer");
    EXPECT_TRUE(adapter.certificateFolder().endsWith("/(KARVOTether x64)/cer"));
}

// The last eight hex digits form the key: 024B52000011 gives 0x52000011, and a shorter text such
// as 1234 is read whole. A colon or a Z makes the key 0, the same as for an empty text.
TEST(LanSecurity, TheScramblingKeyFromTheMacText) {
    struct Case {
        QString mac;
        quint32 key;
    };
    const Case cases[] = {
        {"024B52000011", 0x52000011},
        {"02:4b:52:00:00:11", 0},
        {"024B5200001Z", 0},
        {"1234", 0x1234},
        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encryptionKeyFromMac(c.mac), c.key) << c.mac.toStdString();
        // The camera's side derives the same key.
        EXPECT_EQ(krv::sim::passwordKeyFromMac(c.mac.toStdString()), c.key);
    }
}

// The expected text is computed by the camera simulator, not written out, so a change to one side
// alone fails here, while the same change to both passes.
TEST(LanSecurity, TheApplicationScramblesAsTheCameraChecks) {
    struct Case {
        const char* password;
        quint32 key;
    };
    const Case cases[] = {{"Secret123", 0x52000011}, {"abc", 0}, {"A1j2V8z8t0G5o3A5", 0xFFFFFFFF}};
    for (const Case& c : cases) {
        EXPECT_EQ(scrambler::encryptedText(QString::fromLatin1(c.password), c.key).toStdString(),
                  krv::sim::scramblePassword(c.password, c.key))
            << c.password;
    }
}

// The cut leaves room for the terminator: of 256 letters, 255 stay at places 0 to 254 and place
// 255 holds the zero.
TEST(LanSecurity, PasswordsReachTheLibraryCutTo255Bytes) {
    const PasswordBuffer longOne = passwordBuffer(QString(256, QLatin1Char('A')));
    EXPECT_EQ(std::string(longOne.data()), std::string(255, 'A'));
    EXPECT_EQ(longOne[255], '\0');
    const PasswordBuffer empty = passwordBuffer(QString());
    EXPECT_EQ(empty[0], '\0');
}

TEST(LanSecurity, SavedPasswordsAndPinsSurviveTheProgramAndStayPrivate) {
    {
        // This adapter is destroyed at the end of the block, so whatever the second one finds must
        // come from storage.
        DeviceAdapter adapter;
        adapter.ptpip_enhance_security_update_pw_list("KVSTORE1", "0A0B0C0D");
        adapter.ptpip_enhance_security_update_pw_list("KVSTORE2", "FFEEDDCC");
        adapter.storeCertificateName("KVSTORE1", "KVSTORE1.cer");
        EXPECT_EQ(adapter.ptpip_enhance_security_get_saved_password("KVSTORE1"), "0A0B0C0D");
        const QString file = adapter.data().passwordStore.fileName();
        const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                            QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        EXPECT_EQ(QFile::permissions(file) & others, QFile::Permissions()) << "0600";
        EXPECT_EQ(QFile::permissions(QFileInfo(file).absolutePath()) & others, QFile::Permissions())
            << "0700";
        // An empty permission set would pass both masks above, so the owner's right to read is
        // checked on its own.
        EXPECT_TRUE(QFile::permissions(file) & QFile::ReadOwner);
    }
    DeviceAdapter again;
    EXPECT_TRUE(again.ptpip_enhance_security_get_saved_password("KVSTORE1").isEmpty())
        << "read at start-up only";
    again.ptpip_enhance_security_load_pw_list();
    EXPECT_EQ(again.ptpip_enhance_security_get_saved_password("KVSTORE1"), "0A0B0C0D");
    EXPECT_EQ(again.ptpip_enhance_security_get_saved_password("KVSTORE2"), "FFEEDDCC");
    EXPECT_EQ(again.storedCertificateName("KVSTORE1"), "KVSTORE1.cer");
    EXPECT_TRUE(again.storedCertificateName("KVSTORE2").isEmpty());
    EXPECT_EQ(again.ptpip_enhance_security_get_device_encryption_key("KVSTORE1"), 0ul)
        << "keys are never stored";
}

// The errors form a queue. The getters read the oldest entry, hasSecurityErrorFor also finds later
// ones by device index, and sent_password drops the oldest and tells whether another waits. The
// first entry's 2, 4 and 0x11 are its type, device index and key.
TEST(LanSecurity, PasswordErrorsAreWorkedOffInArrivalOrder) {
    DeviceAdapter adapter;
    EXPECT_EQ(adapter.ptpip_enhance_security_get_error_type(), 0);
    EXPECT_TRUE(adapter.ptpip_enhance_security_get_error_friendly_name().isEmpty());
    adapter.appendSecurityError({2, 4, 0x11, "first", "KVERR1"});
    adapter.appendSecurityError({3, 7, 0x22, "second", "KVERR2"});
    EXPECT_EQ(adapter.ptpip_enhance_security_get_number_of_error(), 2);
    EXPECT_TRUE(adapter.hasSecurityErrorFor(7));
    EXPECT_EQ(adapter.ptpip_enhance_security_get_error_device_index(), 4);
    EXPECT_EQ(adapter.ptpip_enhance_security_get_error_type(), 2);
    EXPECT_EQ(adapter.ptpip_enhance_security_get_error_encryption_key(), 0x11ul);
    EXPECT_EQ(adapter.ptpip_enhance_security_get_error_serial_number(), "KVERR1");
    EXPECT_TRUE(adapter.ptpip_enhance_security_sent_password()) << "one more waits";
    EXPECT_EQ(adapter.ptpip_enhance_security_get_error_friendly_name(), "second");
    QSignalSpy status(&adapter, &DeviceAdapter::camConnectStatusChanged);
    EXPECT_FALSE(adapter.ptpip_enhance_security_sent_password());
    EXPECT_EQ(adapter.camConnectStatus(), CameraValues::CamConnectSts_Error)
        << "the last one with no camera connected";
    EXPECT_FALSE(adapter.hasSecurityErrorFor(7));
}

// A refused request still changes the result, from the initial true to false, while the processing
// flag and the UUID stay unset.
TEST(FirmwareRequest, WithoutAWorkerNothingIsStored) {
    DeviceAdapter adapter;
    EXPECT_TRUE(adapter.firmware_update_get_result()) << "true until a request";
    EXPECT_FALSE(adapter.adp_KRV_func_api_FirmwareUpdate_start(QString(), "/tmp/f.bin", false));
    EXPECT_FALSE(adapter.isFwupProcessing());
    EXPECT_FALSE(adapter.firmware_update_get_result());
    EXPECT_TRUE(adapter.getFwupProcessingUUID().isEmpty());
}
