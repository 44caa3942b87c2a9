// ApplicationSettings on a temporary INI store (see app_test_main.cpp).
#include <gtest/gtest.h>

#include <QFile>
#include <QMetaProperty>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>

#include <algorithm>
#include <thread>
#include <vector>

#include "shell/settings/application_settings.h"

using namespace karvotether;
using AS = ApplicationSettings;

namespace {

// Runs ApplicationSettings on a real INI file and checks it from both sides: through its
// properties, and through a plain QSettings on the same file. keyTable() drives most of the tests,
// which reach each property by name through the meta-object. The fixture empties the store around
// each test. Where one side writes and the other reads the file, the writer sits in an inner
// block, because its destruction puts the values on disk. The remaining tests cover the window
// lists, the pending camera slots and use from several threads.
const QString kOrganisation = QStringLiteral("(KARVOTether x64)");
const QString kApplication = QStringLiteral("KARVOTether");

// Every test starts from an empty store, so that the suite passes in any order.
class ApplicationSettingsTest : public testing::Test {
protected:
    void SetUp() override { clearStore(); }
    void TearDown() override { clearStore(); }

    // Format, scope and the two names together select the file, and they must select the one
    // ApplicationSettings uses, or values would leak from one test into the next. sync() puts the
    // emptied store on disk at once.
    static void clearStore() {
        QSettings raw(QSettings::IniFormat, QSettings::UserScope, kOrganisation, kApplication);
        raw.clear();
        raw.sync();
    }
    // The INI file itself, as other versions of the program read it.
    static QString iniPath() {
        // QSettings is asked for the path because the directory depends on the platform and on the
        // configured settings path.
        QSettings raw(QSettings::IniFormat, QSettings::UserScope, kOrganisation, kApplication);
        return raw.fileName();
    }
    static QString iniText() {
        // A file that cannot be opened gives an empty text, so the searches in it fail as ordinary
        // expectations.
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

QMetaProperty property(const char* name) {
    // An unknown name has index -1 and yields an invalid QMetaProperty, whose write() returns
    // false; the callers assert on that or on isValid().
    const QMetaObject& mo = AS::staticMetaObject;
    return mo.property(mo.indexOfProperty(name));
}

// The key table in its order: the key, the property that stores it (none for the three keys
// without one), whether it is read with a default, what a fresh profile reads, and another
// value that the test writes.
struct KeyCase {
    const char* key;
    // Null for StoreLocationType, gLineAll and gLineCustom. The loops over properties have to skip
    // these before looking up a name.
    const char* property;
    // Whether the key table itself holds a default. Without one a fresh profile can still read a
    // definite value: FlashWindowSize has none and reads WindowExpanded.
    bool withDefault;
    // Its type also selects how sameValue() compares, so a flag must be given as a bool and a list
    // as a QVariantList.
    QVariant fresh;
    // Has to differ from `fresh`, or the tests that write and read it could pass without anything
    // being stored.
    QVariant other;
};

// Six elements, as many as a full window list has. The 20.5 shows that fractions survive being
// stored as text.
const QVariantList kSomeList = {10, 20.5, 30, 0, 0, 1};

const std::vector<KeyCase>& keyTable() {
    // Row k describes AS::Key(k), so a new key needs its row at the same position as in the enum.
    // The row count is checked against kKeyCount.
    static const std::vector<KeyCase> cases = {
        {"WindowSize", "windowSize", true, AS::WindowExpanded, AS::WindowShrinked},
        {"FlashWindowSize", "flashWindowSize", false, AS::WindowExpanded, AS::WindowShrinked},
        {"VersionUpCheck", "versionUpCheck", false, false, true},
        {"ImageViewerUrl", "imageViewerUrl", false, QString(), QStringLiteral("/usr/bin/viewer")},
        {"ImageViewerType", "imageViewerType", false, AS::ImageViewerType_Std,
         AS::ImageViewerType_Ext},
        {"StoreLocationType", nullptr, true, AS::StoLocType_SdCardPc, QVariant()},
        {"StoreFolderUrl", "storeFolderUrl", false, QString(), QStringLiteral("/home/u/Pictures")},
        {"StoreFolderType", "storeFolderType", true, AS::StoFolderType_Default,
         AS::StoFolderType_User},
        {"StoreFolderDate", "storeFolderDate", true, AS::StoFolderDate_Off, AS::StoFolderDate_On},
        {"StoreFolderCamera", "storeFolderCamera", true, AS::StoFolderCamera_Off,
         AS::StoFolderCamera_On},
        {"folderNameType", "folderNameType", true, AS::FolNameType_Default, AS::FolNameType_User},
        {"folderNamePrefix", "folderNamePrefix", true, QStringLiteral("IMG_"),
         QStringLiteral("P_")},
        {"StoreFileNameCamera", "storeFileNameCamera", true, AS::StoFileNameCamera_Off,
         AS::StoFileNameCamera_On},
        {"rawTransferType", "rawTransferType", true, AS::RawTransType_ON, AS::RawTransType_OFF},
        {"hlgTransferType", "hlgTransferType", true, AS::HlgTransType_ON, AS::HlgTransType_OFF},
        {"displayReviewType", "displayReviewType", true, AS::DisRevType_On, AS::DisRevType_Off},
        {"versionCheckType", "versionCheckType", true, AS::VerChkType_On, AS::VerChkType_Off},
        {"winStateX", "winStateX", false, QVariantList(), kSomeList},
        {"winStateY", "winStateY", false, QVariantList(), kSomeList},
        {"winStateWidth", "winStateWidth", false, QVariantList(), kSomeList},
        {"winStateHeight", "winStateHeight", false, QVariantList(), kSomeList},
        {"winStateMaximised", "winStateMaximised", false, QVariantList(), kSomeList},
        {"winStateVisible", "winStateVisible", false, QVariantList(), kSomeList},
        {"fileNumber", "fileNumber", true, 0, 41},
        {"logPermission", "logPermission", true, AS::LogPer_Unknown, AS::LogPer_Off},
        {"logFileList", "logFileList", false, QVariantList(),
         QVariantList{QStringLiteral("a.log"), QStringLiteral("b.log")}},
        {"debugEnable", "debugEnable", true, false, true},
        {"sdkDbgType", "sdkDbgType", true, AS::SdkDbgType_File, AS::SdkDbgType_DbgOutput},
        {"transConfirmDlgType", "transConfirmDlgType", true, AS::ConfirmDlgType_ON,
         AS::ConfirmDlgType_OFF},
        {"lvWbSetMode", "lvWbSetMode", true, false, true},
        {"lvLevelIndicator", "lvLevelIndicator", true, false, true},
        {"lvGridIndicator", "lvGridIndicator", true, false, true},
        {"lvGLineIndicator", "lvGLineIndicator", true, false, true},
        {"lvHistogramIndicator", "lvHistogramIndicator", true, false, true},
        {"lvRotationMode", "lvRotationMode", true, false, true},
        {"lvRotation", "lvRotation", true, 0, 90},
        {"lvRotationAuto", "lvRotationAuto", true, 0, 1},
        {"gridHorizon", "gridHorizon", true, true, false},
        {"gridVertical", "gridVertical", true, true, false},
        {"gridDiagonal", "gridDiagonal", true, false, true},
        {"gridHorNum", "gridHorNum", true, 2, 5},
        {"gridVerNum", "gridVerNum", true, 2, 4},
        {"gridThickness", "gridThickness", true, 2, 3},
        {"gridColor", "gridColor", true, QStringLiteral("#808080"), QStringLiteral("#ff0000")},
        {"gridCustom", "gridCustom", true, false, true},
        {"grid3x3", "grid3x3", true, true, false},
        {"grid2x2Diagonal", "grid2x2Diagonal", true, false, true},
        {"gLineAll", nullptr, false, QVariant(), QVariant()},
        {"gLineHor1", "gLineHor1", true, true, false},
        {"gLineHor2", "gLineHor2", true, true, false},
        {"gLineVer1", "gLineVer1", true, true, false},
        {"gLineVer2", "gLineVer2", true, true, false},
        {"gLineHor1Pos", "gLineHor1Pos", true, 25, 30},
        {"gLineHor2Pos", "gLineHor2Pos", true, 75, 70},
        {"gLineVer1Pos", "gLineVer1Pos", true, 25, 20},
        {"gLineVer2Pos", "gLineVer2Pos", true, 75, 80},
        {"gLineThickness", "gLineThickness", true, 2, 4},
        {"gLineColor", "gLineColor", true, QStringLiteral("#0080ff"), QStringLiteral("#00ff00")},
        {"gLineCustom", nullptr, false, QVariant(), QVariant()},
        {"lvImageQuality", "lvImageQuality", true, 1, 2},
    };
    return cases;
}

// Marks the properties that OneSignalPerRealChangeAndStored leaves out, because list setters
// signal on every write.
bool isList(const QVariant& v) {
    return v.typeId() == QMetaType::QVariantList;
}

// Compares a value with the expected one by the expected value's type.
bool sameValue(const QVariant& got, const QVariant& expected) {
    // The expected type decides because a value read from the file may arrive as text: "true" has
    // to equal true and "41" has to equal 41. Enum values are compared as integers in the default
    // branch.
    switch (expected.typeId()) {
        case QMetaType::Bool:
            return got.toBool() == expected.toBool();
        case QMetaType::QString:
            return got.toString() == expected.toString();
        case QMetaType::QVariantList: {
            // INI files keep list elements as texts.
            const QVariantList a = got.toList();
            const QVariantList b = expected.toList();
            if (a.size() != b.size())
                return false;
            for (int i = 0; i < a.size(); ++i) {
                // Comparing as text lets the number 20.5 match a stored "20.5".
                if (a[i].toString() != b[i].toString())
                    return false;
            }
            return true;
        }
        default:
            return got.toInt() == expected.toInt();
    }
}

// A value different from `v` of the same kind.
QVariant otherValue(const QVariant& v) {
    // Numbers become 0, or 1 if they were 0: 75 gives 0 and 0 gives 1. Lists have no branch of
    // their own and would come back as a number, so callers must skip them.
    switch (v.typeId()) {
        case QMetaType::Bool:
            return !v.toBool();
        case QMetaType::QString:
            return v.toString() + QStringLiteral("x");
        default:
            return v.toInt() == 0 ? 1 : 0;
    }
}

}  // namespace

TEST_F(ApplicationSettingsTest, KeyTableInItsOrder) {
    // Asserted first, because the loop indexes the table up to kKeyCount and a shorter table would
    // be read past its end.
    ASSERT_EQ(keyTable().size(), std::size_t(AS::kKeyCount));
    for (int k = 0; k < AS::kKeyCount; ++k) {
        const KeyCase& c = keyTable()[std::size_t(k)];
        SCOPED_TRACE(c.key);
        EXPECT_STREQ(AS::keyInfo(AS::Key(k)).name, c.key);
        EXPECT_EQ(AS::keyInfo(AS::Key(k)).defaultValue.isValid(), c.withDefault);
        // For a key with a default, the default and the value of a fresh profile have to be the
        // same.
        if (c.withDefault) {
            EXPECT_TRUE(sameValue(AS::keyInfo(AS::Key(k)).defaultValue, c.fresh));
        }
    }
    // 58 properties: one per key with a property, and hlgShootingType, which has no key.
    const int withProperty = int(std::count_if(keyTable().begin(), keyTable().end(),
                                               [](const KeyCase& c) { return c.property; }));
    // Subtracting the offset leaves out inherited properties such as QObject's objectName. The
    // table has 60 keys, 3 of them without a property, so 57 + 1 must remain.
    EXPECT_EQ(AS::staticMetaObject.propertyCount() - AS::staticMetaObject.propertyOffset(),
              withProperty + 1);
}

TEST_F(ApplicationSettingsTest, AFreshProfileReadsTheDefaultsAndWritesNothing) {
    {
        // The object has to be gone before the file is examined, so that a value it had written by
        // mistake would be on disk and show up in allKeys().
        AS settings;
        for (const KeyCase& c : keyTable()) {
            if (!c.property)
                continue;
            SCOPED_TRACE(c.key);
            const QMetaProperty p = property(c.property);
            ASSERT_TRUE(p.isValid());
            EXPECT_TRUE(sameValue(p.read(&settings), c.fresh));
        }
        EXPECT_EQ(settings.hlgShootingType(), 0);
        // The window lists are still empty here; the getters for a single window must answer 0 or
        // false and not reach into the list.
        EXPECT_EQ(settings.winStateXForWindow(AS::WinList_Live), 0);
        EXPECT_FALSE(settings.winStateVisibleForWindow(AS::WinList_Main));
        EXPECT_EQ(settings.getStoreLocationTypeFromFile(QStringLiteral("SN9")),
                  AS::StoLocType_SdCardPc);
    }
    QSettings raw(iniPath(), QSettings::IniFormat);
    EXPECT_TRUE(raw.allKeys().isEmpty()) << raw.allKeys().join(',').toStdString();
}

TEST_F(ApplicationSettingsTest, EveryPropertyIsStoredUnderItsKeyInTheIniFile) {
    {
        AS settings;
        for (const KeyCase& c : keyTable()) {
            if (c.property) {
                ASSERT_TRUE(property(c.property).write(&settings, c.other)) << c.key;
            }
        }
    }  // the store is written out when the object goes
    // Opened by path and not by organisation and application, so that allKeys() lists this file
    // alone, without the fallback locations QSettings would otherwise add.
    QSettings raw(iniPath(), QSettings::IniFormat);
    const QString text = iniText();
    QStringList expectedKeys;
    for (const KeyCase& c : keyTable()) {
        if (!c.property)
            continue;
        SCOPED_TRACE(c.key);
        expectedKeys << QString::fromLatin1(c.key);
        // The line break and the "=" pin down the whole key with its exact case. A bare search for
        // lvRotation would also succeed on lvRotationMode.
        EXPECT_TRUE(text.contains(QStringLiteral("\n%1=").arg(QLatin1String(c.key))));
        EXPECT_TRUE(sameValue(raw.value(QLatin1String(c.key)), c.other))
            << raw.value(QLatin1String(c.key)).toString().toStdString();
    }
    // Nothing else: the keys without a property are never written.
    QStringList keys = raw.allKeys();
    keys.sort();
    // allKeys() does not follow the order of the table, so both lists are sorted before they are
    // compared.
    expectedKeys.sort();
    EXPECT_EQ(keys, expectedKeys);
}

TEST_F(ApplicationSettingsTest, ValuesInTheIniFileAreRead) {
    {
        // The block ends before the settings object is created, so the values are in the file by
        // the time it reads them.
        QSettings raw(iniPath(), QSettings::IniFormat);
        for (const KeyCase& c : keyTable()) {
            if (c.property)
                raw.setValue(QLatin1String(c.key), c.other);
        }
        // The storage location is kept per camera, under the key name followed by "_" and the
        // camera's serial; SN7 is looked up this way below.
        raw.setValue(QStringLiteral("StoreLocationType_SN7"), AS::StoLocType_Pc);
    }
    AS settings;
    for (const KeyCase& c : keyTable()) {
        if (!c.property)
            continue;
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(sameValue(property(c.property).read(&settings), c.other));
    }
    EXPECT_EQ(settings.getStoreLocationTypeFromFile(QStringLiteral("SN7")), AS::StoLocType_Pc);
}

TEST_F(ApplicationSettingsTest, OneSignalPerRealChangeAndStored) {
    AS settings;
    for (const KeyCase& c : keyTable()) {
        if (!c.property || isList(c.fresh))
            continue;
        SCOPED_TRACE(c.key);
        const QMetaProperty p = property(c.property);
        // A new spy for each property counts only that property's notify signal and starts at 0.
        QSignalSpy spy(&settings, p.notifySignal());
        ASSERT_TRUE(spy.isValid());
        // The same value as stored: nothing.
        ASSERT_TRUE(p.write(&settings, p.read(&settings)));
        EXPECT_EQ(spy.count(), 0);
        const QVariant changed = otherValue(c.fresh);
        ASSERT_TRUE(p.write(&settings, changed));
        // Asserted because the next line reads the first recorded signal, whose first argument
        // must be the new value.
        ASSERT_EQ(spy.count(), 1);
        EXPECT_TRUE(sameValue(spy.at(0).value(0), changed));
        ASSERT_TRUE(p.write(&settings, changed));
        EXPECT_EQ(spy.count(), 1);
        // A second object on the same store reads the new value.
        AS other;
        // `settings` is still alive here, so a change must be visible to other objects without
        // waiting for its destruction.
        EXPECT_TRUE(sameValue(p.read(&other), changed));
    }
}

TEST_F(ApplicationSettingsTest, LogPermissionEmitsBothSignals) {
    AS settings;
    // logPermissionChanged is the name of two signals, and qOverload selects which one each spy
    // listens to. The second, equal write below must trigger neither.
    QSignalSpy withValue(&settings, qOverload<AS::LogPermission>(&AS::logPermissionChanged));
    QSignalSpy withoutValue(&settings, qOverload<>(&AS::logPermissionChanged));
    settings.setLogPermission(AS::LogPer_Off);
    settings.setLogPermission(AS::LogPer_Off);
    EXPECT_EQ(withValue.count(), 1);
    EXPECT_EQ(withoutValue.count(), 1);
    EXPECT_EQ(settings.logPermission(), AS::LogPer_Off);
}

TEST_F(ApplicationSettingsTest, ListsAlwaysWrite) {
    AS settings;
    QSignalSpy files(&settings, &AS::logFileListChanged);
    QSignalSpy widths(&settings, &AS::winStateWidthChanged);
    const QVariantList list = {QStringLiteral("a.log"), QStringLiteral("b.log")};
    // Writing the same list twice counts as two changes, whereas scalar properties compare first
    // and stay silent the second time.
    settings.setLogFileList(list);
    settings.setLogFileList(list);
    EXPECT_EQ(files.count(), 2);
    EXPECT_EQ(settings.logFileList(), list);
    settings.setWinStateWidth({1, 2});
    settings.setWinStateWidth({1, 2});
    EXPECT_EQ(widths.count(), 2);
    // One element survives the INI round trip as a list as well.
    settings.setLogFileList({QStringLiteral("only.log")});
    AS other;
    EXPECT_EQ(other.logFileList(), QVariantList{QStringLiteral("only.log")});
}

TEST_F(ApplicationSettingsTest, WindowStateLists) {
    AS settings;
    QSignalSpy spy(&settings, &AS::winStateWidthChanged);
    // WinList_Preview is index 4. The first write to an empty list creates all six entries, zeros
    // except for 584, and the next write to index 0 must leave the 584 alone.
    settings.setWinStateWidthForWindow(AS::WinList_Preview, 584);
    EXPECT_EQ(settings.winStateWidth(), (QVariantList{0.0, 0.0, 0.0, 0.0, 584.0, 0.0}));
    settings.setWinStateWidthForWindow(AS::WinList_Main, 400);
    EXPECT_EQ(settings.winStateWidth(), (QVariantList{400.0, 0.0, 0.0, 0.0, 584.0, 0.0}));
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(settings.winStateWidthForWindow(AS::WinList_Preview), 584);

    // A short list: writes keep what is there and pad with zeros.
    settings.setWinStateX({10, 20, 30});
    // Index 2 is inside the three-element list, so only its value changes and the length stays 3.
    // Index 4 is beyond it, so the list grows to six: 10, 20, 33, 0, 50, 0.
    settings.setWinStateXForWindow(AS::WinList_Live, 33);
    EXPECT_EQ(settings.winStateX(), (QVariantList{10.0, 20.0, 33.0}));
    settings.setWinStateXForWindow(AS::WinList_Preview, 50);
    EXPECT_EQ(settings.winStateX(), (QVariantList{10.0, 20.0, 33.0, 0.0, 50.0, 0.0}));
    EXPECT_EQ(settings.winStateXForWindow(AS::WinList_Flash), 20);

    // Booleans as 1 and 0.
    settings.setWinStateMaximisedForWindow(AS::WinList_CamList, true);
    EXPECT_TRUE(settings.winStateMaximisedForWindow(AS::WinList_CamList));
    EXPECT_FALSE(settings.winStateMaximisedForWindow(AS::WinList_Main));
    EXPECT_EQ(settings.winStateMaximised(), (QVariantList{0.0, 0.0, 0.0, 1.0, 0.0, 0.0}));

    // Window indexes outside the list are neither read nor written.
    QSignalSpy ySpy(&settings, &AS::winStateYChanged);
    // A refused write must have no side effect at all: no signal, and not even the padding to six
    // zeros, so the list is still empty afterwards.
    for (AS::WindowList bad : {AS::WinList_Unknown, AS::WinList_Max, AS::WindowList(100)}) {
        settings.setWinStateYForWindow(bad, 7);
        EXPECT_EQ(settings.winStateYForWindow(bad), 0);
    }
    EXPECT_EQ(ySpy.count(), 0);
    EXPECT_TRUE(settings.winStateY().isEmpty());
}

TEST_F(ApplicationSettingsTest, PendingStorageLocations) {
    AS settings;
    // The pending list answers -1 for a serial it does not hold, while the lookup in the file
    // falls back to StoLocType_SdCardPc. Callers can therefore tell "nothing pending" from a real
    // choice.
    EXPECT_EQ(settings.getStoreLocationTypeFromList(QStringLiteral("SN1")), -1);
    settings.setTargetCameraListLength(2);
    // The arguments are the serial, the storage location and the slot: SN1 goes into slot 0 with
    // location 2. Serials are matched with their case, so "sn1" is not found.
    settings.setTargetCameraListByID(QStringLiteral("SN1"), 2, 0);
    settings.setTargetCameraListByID(QStringLiteral("SN2"), 0, 1);
    EXPECT_EQ(settings.getTargetCameraListLength(), 2);
    EXPECT_EQ(settings.getTargetCameraListByID(1), QStringLiteral("SN2"));
    EXPECT_EQ(settings.getStoreLocationTypeFromList(QStringLiteral("SN1")), 2);
    EXPECT_EQ(settings.getStoreLocationTypeFromList(QStringLiteral("sn1")), -1);
    EXPECT_EQ(settings.getStoreLocationTypeFromList(QStringLiteral("SN3")), -1);

    // No camera is connected: nothing reads back, so nothing is stored.
    settings.setStoreLocationType();
    EXPECT_EQ(settings.getStoreLocationTypeFromFile(QStringLiteral("SN1")),
              AS::StoLocType_SdCardPc);
    EXPECT_EQ(settings.getStoreLocationTypeFromFile(QStringLiteral("never-seen")),
              AS::StoLocType_SdCardPc);

    // Out-of-range slots are ignored; the count is clamped.
    settings.setTargetCameraListByID(QStringLiteral("X"), 1, 12);
    settings.setTargetCameraListByID(QStringLiteral("X"), 1, -1);
    EXPECT_EQ(settings.getTargetCameraListByID(12), QString());
    EXPECT_EQ(settings.getStoreLocationTypeFromList(QStringLiteral("X")), -1);
    settings.setTargetCameraListLength(40);
    EXPECT_EQ(settings.getTargetCameraListLength(), AS::kPendingSlots);
    // A negative count becomes 0. The lookup goes no further than the count, so SN1 is no longer
    // found although its slot was not overwritten.
    settings.setTargetCameraListLength(-3);
    EXPECT_EQ(settings.getTargetCameraListLength(), 0);
    EXPECT_EQ(settings.getStoreLocationTypeFromList(QStringLiteral("SN1")), -1);
}

TEST_F(ApplicationSettingsTest, UnconvertibleStoredValueReadsEmpty) {
    {
        QSettings raw(iniPath(), QSettings::IniFormat);
        raw.setValue(QStringLiteral("gridHorNum"), QStringLiteral("many"));
    }
    AS settings;
    // The key exists, so its default of 2 is not used; "many" does not convert to a number and
    // reads as 0.
    EXPECT_EQ(settings.gridHorNum(), 0);
}

TEST_F(ApplicationSettingsTest, WorkerThreadWriteSignalsOnOwnThread) {
    AS settings;
    QThread* signalledOn = nullptr;
    // With a direct connection the lambda runs on whichever thread emits the signal, so it records
    // that thread. An automatic connection would be queued to the receiver's thread and hide an
    // emission from the worker.
    QObject::connect(
        &settings, &AS::fileNumberChanged, &settings,
        [&](int) { signalledOn = QThread::currentThread(); }, Qt::DirectConnection);
    std::thread worker([&] { settings.setFileNumber(41); });
    // After the join the new value can already be read here, while its signal still waits for this
    // thread's event loop; processEvents() delivers it.
    worker.join();
    EXPECT_EQ(settings.fileNumber(), 41);
    EXPECT_EQ(signalledOn, nullptr);  // queued to the object's thread
    QCoreApplication::processEvents();
    EXPECT_EQ(signalledOn, settings.thread());
}

TEST_F(ApplicationSettingsTest, ConcurrentReadersAndWriters) {
    AS settings;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&settings, t] {
            for (int i = 0; i < 200; ++i) {
                // Threads 0 and 2 write, threads 1 and 3 read, so writers meet each other as well
                // as readers.
                if (t % 2 == 0) {
                    settings.setFileNumber(i);
                    settings.setLvImageQuality(i % 3);
                } else {
                    (void)settings.fileNumber();
                    (void)settings.gridColor();
                }
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    QCoreApplication::processEvents();
    // Both writers finish with 199, so that value must remain whichever of them comes last.
    EXPECT_EQ(settings.fileNumber(), 199);
}
