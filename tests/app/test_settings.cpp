// ApplicationSettings on a temporary INI store (see app_test_main.cpp).
#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QSignalSpy>
#include <QThread>

#include <thread>
#include <vector>

#include "shell/settings/application_settings.h"

using namespace karvotether;
using AS = ApplicationSettings;

namespace {

QMetaProperty property(const char* name) {
    const QMetaObject& mo = AS::staticMetaObject;
    return mo.property(mo.indexOfProperty(name));
}

// Every property with a key, and what a fresh profile reads.
struct DefaultCase {
    const char* property;
    QVariant expected;
};

const std::vector<DefaultCase>& defaults() {
    static const std::vector<DefaultCase> cases = {
        {"windowSize", AS::WindowExpanded},
        {"flashWindowSize", AS::WindowExpanded},
        {"versionUpCheck", false},
        {"imageViewerUrl", QString()},
        {"imageViewerType", AS::ImageViewerType_Std},
        {"storeFolderUrl", QString()},
        {"storeFolderType", AS::StoFolderType_Default},
        {"storeFolderDate", AS::StoFolderDate_Off},
        {"storeFolderCamera", AS::StoFolderCamera_Off},
        {"folderNameType", AS::FolNameType_Default},
        {"storeFileNameCamera", AS::StoFileNameCamera_Off},
        {"folderNamePrefix", QStringLiteral("IMG_")},
        {"rawTransferType", AS::RawTransType_ON},
        {"hlgTransferType", AS::HlgTransType_ON},
        {"displayReviewType", AS::DisRevType_On},
        {"versionCheckType", AS::VerChkType_On},
        {"winStateX", QVariantList()},
        {"winStateY", QVariantList()},
        {"winStateWidth", QVariantList()},
        {"winStateHeight", QVariantList()},
        {"winStateMaximised", QVariantList()},
        {"winStateVisible", QVariantList()},
        {"fileNumber", 0},
        {"logPermission", AS::LogPer_Unknown},
        {"logFileList", QVariantList()},
        {"debugEnable", false},
        {"sdkDbgType", AS::SdkDbgType_File},
        {"transConfirmDlgType", AS::ConfirmDlgType_ON},
        {"lvWbSetMode", false},
        {"lvLevelIndicator", false},
        {"lvGridIndicator", false},
        {"lvGLineIndicator", false},
        {"lvHistogramIndicator", false},
        {"lvRotationMode", false},
        {"lvRotation", 0},
        {"lvRotationAuto", 0},
        {"lvImageQuality", 1},
        {"gridHorizon", true},
        {"gridVertical", true},
        {"gridDiagonal", false},
        {"gridHorNum", 2},
        {"gridVerNum", 2},
        {"gridThickness", 2},
        {"gridColor", QStringLiteral("#808080")},
        {"gridCustom", false},
        {"grid3x3", true},
        {"grid2x2Diagonal", false},
        {"gLineHor1", true},
        {"gLineHor2", true},
        {"gLineVer1", true},
        {"gLineVer2", true},
        {"gLineHor1Pos", 25},
        {"gLineHor2Pos", 75},
        {"gLineVer1Pos", 25},
        {"gLineVer2Pos", 75},
        {"gLineThickness", 2},
        {"gLineColor", QStringLiteral("#0080ff")},
    };
    return cases;
}

bool isList(const QVariant& v) {
    return v.typeId() == QMetaType::QVariantList;
}

// Compares a property value with the expected one by the expected value's type.
bool sameValue(const QVariant& got, const QVariant& expected) {
    switch (expected.typeId()) {
        case QMetaType::Bool:
            return got.toBool() == expected.toBool();
        case QMetaType::QString:
            return got.toString() == expected.toString();
        case QMetaType::QVariantList:
            return got.toList() == expected.toList();
        default:
            return got.toInt() == expected.toInt();
    }
}

// A value different from `v` of the same kind.
QVariant otherValue(const QVariant& v) {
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

TEST(ApplicationSettings, EveryPropertyIsCoveredAndDefaultsOnAFreshProfile) {
    AS settings;
    // 58 properties: the table above plus hlgShootingType, which has no key.
    EXPECT_EQ(AS::staticMetaObject.propertyCount() - AS::staticMetaObject.propertyOffset(), 58);
    EXPECT_EQ(defaults().size(), 57u);
    for (const DefaultCase& c : defaults()) {
        const QMetaProperty p = property(c.property);
        ASSERT_TRUE(p.isValid()) << c.property;
        EXPECT_TRUE(sameValue(p.read(&settings), c.expected)) << c.property;
    }
    EXPECT_EQ(settings.hlgShootingType(), 0);
    EXPECT_EQ(settings.winStateXForWindow(AS::WinList_Live), 0);
    EXPECT_FALSE(settings.winStateVisibleForWindow(AS::WinList_Main));
}

TEST(ApplicationSettings, KeyTableNamesAndDefaults) {
    const struct {
        AS::Key key;
        const char* name;
        QVariant defaultValue;
    } cases[] = {
        {AS::kWindowSize, "WindowSize", 0},
        {AS::kStoreLocationType, "StoreLocationType", 1},
        {AS::kStoreFolderType, "StoreFolderType", 0},
        {AS::kFolderNameType, "folderNameType", 0},
        {AS::kGLineAll, "gLineAll", QVariant()},
        {AS::kGLineCustom, "gLineCustom", QVariant()},
        {AS::kLvImageQuality, "lvImageQuality", 1},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(AS::keyInfo(c.key).name, c.name);
        EXPECT_EQ(AS::keyInfo(c.key).defaultValue.isValid(), c.defaultValue.isValid()) << c.name;
        if (c.defaultValue.isValid()) {
            EXPECT_EQ(AS::keyInfo(c.key).defaultValue.toInt(), c.defaultValue.toInt());
        }
    }
}

TEST(ApplicationSettings, OneSignalPerRealChangeAndStored) {
    AS settings;
    for (const DefaultCase& c : defaults()) {
        if (isList(c.expected))
            continue;
        SCOPED_TRACE(c.property);
        const QMetaProperty p = property(c.property);
        QSignalSpy spy(&settings, p.notifySignal());
        ASSERT_TRUE(spy.isValid());
        // The same value as stored: nothing.
        ASSERT_TRUE(p.write(&settings, p.read(&settings)));
        EXPECT_EQ(spy.count(), 0);
        const QVariant changed = otherValue(c.expected);
        ASSERT_TRUE(p.write(&settings, changed));
        ASSERT_EQ(spy.count(), 1);
        EXPECT_TRUE(sameValue(spy.at(0).value(0), changed));
        ASSERT_TRUE(p.write(&settings, changed));
        EXPECT_EQ(spy.count(), 1);
        // A second object on the same store reads the new value.
        AS other;
        EXPECT_TRUE(sameValue(p.read(&other), changed));
    }
}

TEST(ApplicationSettings, LogPermissionEmitsBothSignals) {
    AS settings;
    QSignalSpy withValue(&settings, qOverload<AS::LogPermission>(&AS::logPermissionChanged));
    QSignalSpy withoutValue(&settings, qOverload<>(&AS::logPermissionChanged));
    settings.setLogPermission(AS::LogPer_Off);
    settings.setLogPermission(AS::LogPer_Off);
    EXPECT_EQ(withValue.count(), 1);
    EXPECT_EQ(withoutValue.count(), 1);
    EXPECT_EQ(settings.logPermission(), AS::LogPer_Off);
}

TEST(ApplicationSettings, ListsAlwaysWrite) {
    AS settings;
    QSignalSpy files(&settings, &AS::logFileListChanged);
    QSignalSpy widths(&settings, &AS::winStateWidthChanged);
    const QVariantList list = {QStringLiteral("a.log"), QStringLiteral("b.log")};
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

TEST(ApplicationSettings, WindowStateLists) {
    AS settings;
    QSignalSpy spy(&settings, &AS::winStateWidthChanged);
    settings.setWinStateWidthForWindow(AS::WinList_Preview, 584);
    EXPECT_EQ(settings.winStateWidth(), (QVariantList{0.0, 0.0, 0.0, 0.0, 584.0, 0.0}));
    settings.setWinStateWidthForWindow(AS::WinList_Main, 400);
    EXPECT_EQ(settings.winStateWidth(), (QVariantList{400.0, 0.0, 0.0, 0.0, 584.0, 0.0}));
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(settings.winStateWidthForWindow(AS::WinList_Preview), 584);

    // A short list: writes keep what is there and pad with zeros.
    settings.setWinStateX({10, 20, 30});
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
    for (AS::WindowList bad : {AS::WinList_Unknown, AS::WinList_Max, AS::WindowList(100)}) {
        settings.setWinStateYForWindow(bad, 7);
        EXPECT_EQ(settings.winStateYForWindow(bad), 0);
    }
    EXPECT_EQ(ySpy.count(), 0);
    EXPECT_TRUE(settings.winStateY().isEmpty());
}

TEST(ApplicationSettings, PendingStorageLocations) {
    AS settings;
    EXPECT_EQ(settings.getStoreLocationTypeFromList(QStringLiteral("SN1")), -1);
    settings.setTargetCameraListLength(2);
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
    settings.setTargetCameraListLength(-3);
    EXPECT_EQ(settings.getTargetCameraListLength(), 0);
    EXPECT_EQ(settings.getStoreLocationTypeFromList(QStringLiteral("SN1")), -1);
}

TEST(ApplicationSettings, UnconvertibleStoredValueReadsEmpty) {
    {
        QSettings raw(QSettings::IniFormat, QSettings::UserScope,
                      QStringLiteral("(KARVOTether x64)"), QStringLiteral("KARVOTether"));
        raw.setValue(QStringLiteral("gridHorNum"), QStringLiteral("many"));
    }
    AS settings;
    EXPECT_EQ(settings.gridHorNum(), 0);
}

TEST(ApplicationSettings, WorkerThreadWriteSignalsOnOwnThread) {
    AS settings;
    QThread* signalledOn = nullptr;
    QObject::connect(
        &settings, &AS::fileNumberChanged, &settings,
        [&](int) { signalledOn = QThread::currentThread(); }, Qt::DirectConnection);
    std::thread worker([&] { settings.setFileNumber(41); });
    worker.join();
    EXPECT_EQ(settings.fileNumber(), 41);
    EXPECT_EQ(signalledOn, nullptr);  // queued to the object's thread
    QCoreApplication::processEvents();
    EXPECT_EQ(signalledOn, settings.thread());
}

TEST(ApplicationSettings, ConcurrentReadersAndWriters) {
    AS settings;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&settings, t] {
            for (int i = 0; i < 200; ++i) {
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
    EXPECT_EQ(settings.fileNumber(), 199);
}
