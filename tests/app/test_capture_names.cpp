// Capture control's members with arguments of their own default reach the QML once per argument
// count (the documents call them with fewer arguments), and every option button's target has its
// queries. That the other names the documents use exist is checked by the scans of the documents
// (test_capture_fake.cpp).
#include <gtest/gtest.h>

#include <QFile>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#include "adapter/device_adapter.h"
#include "adapter/settings/flash_adapter.h"
#include "support/published_names.h"

using namespace karvotether;
using krv::test::names;

namespace {

// Members with arguments of their own default are published once per argument count; change
// signals that carry the new value carry one.
TEST(CaptureNames, ArgumentCounts) {
    struct Case {
        const char* name;
        QList<int> counts;
    };
    const Case cases[] = {
        {"adp_KRV_func_api_CameraMode_Get_DriveMode", {0, 1, 2}},
        {"adp_KRV_func_api_GetStatusOfCards", {0, 1, 2}},
        {"adp_KRV_func_api_Rec_Ctrl_Menu_End_Menu", {0, 1}},
        {"adp_KRV_func_api_Get_Object_FormatType", {2, 3}},
        {"adp_KRV_func_api_Get_Object_AssociatType", {2, 3}},
        {"adp_KRV_func_api_Get_Object_AssociatDesc", {2, 3}},
        {"adp_KRV_func_api_Get_Object_DataSize", {2, 3}},
        {"adp_KRV_func_api_Get_Object_FileName", {2, 3}},
        {"adp_KRV_func_api_Get_Object", {3, 4}},
        {"adp_KRV_func_api_Get_Partial_Object", {4, 5}},
        {"adp_KRV_func_api_Get_Partial_ObjectEx", {4, 5}},
        {"adp_KRV_func_api_Skip_Object_Transfer", {1, 2}},
        {"adp_KRV_func_api_GetEventTag", {2}},
        {"movieConfigQualityCapability", {1}},
        {"notifyConnectErrorMessage", {3}},
        {"trigger_window_dialog", {3}},
        // change signals with the value
        {"apertureChanged", {1}},
        {"shutterSpeedAngleChanged", {1}},
        {"isoChanged", {1}},
        {"isoAutoChanged", {1}},
        {"isoGainChanged", {1}},
        {"btnAllCameraStatusChanged", {1}},
        {"recCtrlMenuEnableChanged", {1}},
        {"pcSavedFilePathChanged", {1}},
        {"objInfoAssociatTypeChanged", {1}},
        {"camNameChanged", {1}},
        {"camSerialNoChanged", {1}},
        {"camCurrentSelectedSerialNoChanged", {1}},
        {"camIndividualIdChanged", {1}},
        {"camMakerChanged", {1}},
        {"camModelNameChanged", {1}},
        {"camFirmVerChanged", {1}},
        {"camFirmUpEnableChanged", {1}},
        {"camSupportPowerSavingChanged", {1}},
        {"camConnectStatusChanged", {1}},
        {"connectionTypeChanged", {1}},
        {"zoomLensCtrlEnableChanged", {1}},
        {"zoomLensTeleChanged", {1}},
        {"zoomLensWideChanged", {1}},
        {"zoomLensLenChanged", {1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(krv::test::argumentCounts(DeviceAdapter::staticMetaObject, c.name), c.counts)
            << c.name;
    }
}

// The targets an option button is given, in every window, and where their queries are: the
// button decides what it shows from the support and count queries of an enumerated target and
// from the value and count queries of a value-list target.
struct TargetCase {
    const char* targets;
    bool flash;
    bool valueList;
};
const TargetCase kOptionTargets[] = {
    // main window: shooting mode and its sub-settings
    {"recordingMode photoExposure creativeVideoAE sqMotion creativeControlFilter "
     "creativeControlFilterRatin intelligentAutoMode custom3Set custom4Set custom5Set",
     false, false},
    // main window: drive mode, its sub-settings and the other cells
    {"driveMode burstSpeed selfTimer selfTimerCustom picture4K6K focusSelect shutterSpeed "
     "whiteBalance whiteBalanceKSet imgInfoQuality focusMode autoFocusMode photoStyle meteringMode "
     "recMovie",
     false, false},
    {"aperture iso isoGain shutterSpeedAngle pictureSize", false, true},
    // live-view panel
    {"aspectRatio recPreviewMode imageQuality", false, false},
    // photo-style window
    {"pscBasePhotoStyle pscBasePhotoStyle2 pscFilter pscGrain pscColorNoise pscKneeMode pscWB "
     "pscDualISO pscLUT pscLUT2",
     false, false},
    {"pscISO pscGain", false, true},
    // flash window
    {"flashDimmer flashMode flashSync exposureLink wirelessChannel wirelessFP wirelessComPower "
     "buildInFlashDimmer aGroupDimmer bGroupDimmer cGroupDimmer",
     true, false},
};

bool hasMethod(const QMetaObject& mo, const QString& name) {
    for (int i = 0; i < mo.methodCount(); ++i) {
        if (QString::fromLatin1(mo.method(i).name()) == name)
            return true;
    }
    return false;
}

// The option button's one list of targets that have no queries of their own.
QSet<QString> targetsWithoutQueries() {
    QFile file(QStringLiteral(":/qml/capture/KTOptionButton.qml"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "the option button's document";
    const QString text = QString::fromUtf8(file.readAll());
    const QRegularExpressionMatch list =
        QRegularExpression(QStringLiteral("targetsWithoutQueries: \\[([^\\]]*)\\]")).match(text);
    EXPECT_TRUE(list.hasMatch()) << "no list targetsWithoutQueries";
    QSet<QString> names;
    auto it = QRegularExpression(QStringLiteral("\"(\\w+)\"")).globalMatch(list.captured(1));
    while (it.hasNext())
        names.insert(it.next().captured(1));
    return names;
}

// A misspelt query would show the button as "-" without a word: every target's queries are on
// its adapter, but those of the targets the button names as having none, which indeed have none.
TEST(CaptureNames, EveryOptionTargetHasItsQueries) {
    const QSet<QString> without = targetsWithoutQueries();
    for (const TargetCase& c : kOptionTargets) {
        const QMetaObject& mo = c.flash ? FlashAdapter::staticMetaObject : DeviceAdapter::staticMetaObject;
        for (const QString& target : names(c.targets)) {
            SCOPED_TRACE(target.toStdString());
            const QStringList queries = {target + (c.valueList ? QStringLiteral("CapabilityValue")
                                                               : QStringLiteral("Capability")),
                                         target + QStringLiteral("CapabilityNum")};
            for (const QString& query : queries) {
                if (without.contains(target))
                    EXPECT_FALSE(hasMethod(mo, query)) << query.toStdString() << " is there after all";
                else
                    EXPECT_TRUE(hasMethod(mo, query)) << query.toStdString() << " is missing";
            }
        }
    }
}

}  // namespace
