import QtQuick
import QtTest
import KT 1.0 as KT

TestCase {
    name: "Shell"

    function test_enumerationsReachable() {
        compare(KT.Utilities.RM_ProgramAE, 1)
        compare(KT.Utilities.FS_Unkown, -1)
        compare(KT.Utilities.CameraID_ALL, 65535)
        compare(KT.ApplicationSettings.WinList_Preview, 4)
        compare(KT.ApplicationSettings.LogPer_Off, 1)
        compare(KT.QLocale.Japanese, 120)
        compare(KT.QLocale.Chinese, 58)
    }

    // Every type of the module but MessageBox is there for its enumerations and property types.
    function test_registeredTypes_data() {
        return [
            { tag: "ApplicationSettings", creatable: false },
            { tag: "VersionData", creatable: false },
            { tag: "Utilities", creatable: false },
            { tag: "QLocale", creatable: false },
            { tag: "LogTetherCollector", creatable: false },
            { tag: "TagDef", creatable: false },
            { tag: "MessageBox", creatable: true },
            { tag: "StandardButton", creatable: false },
            { tag: "StandardIcon", creatable: false }
        ]
    }
    function test_registeredTypes(data) {
        const source = "import KT 1.0 as KT; KT." + data.tag + " { }"
        let error = ""
        let made = null
        try {
            made = Qt.createQmlObject(source, this, data.tag)
        } catch (e) {
            error = e.qmlErrors.map(function (q) { return q.message }).join("; ")
        }
        if (data.creatable) {
            verify(made !== null, error)
            made.destroy()
        } else {
            compare(made, null)
            verify(error.indexOf("Uncreatable") >= 0, error)
        }
    }

    function test_conversionsFromQml() {
        compare(utilities.enumRecordingModeToVal(KT.Utilities.RM_IntelligentAuto), 7)
        compare(utilities.enumExposureToVal(KT.Utilities.Expo_M1_3), 0x8001)
        compare(utilities.enumFlashAdjToVal(KT.Utilities.FlshAdj_0), 0)
        compare(utilities.enumFlashManualToVal(KT.Utilities.FlshManual_Full), 0)
        compare(utilities.enumWbKSetToVal(KT.Utilities.WBK_100000), 10000)
        compare(utilities.enumSsToVal(KT.Utilities.SS_Bulb), 0xFFFFFFFF)
        compare(utilities.getAspectRatioFromMoviePixel(KT.Utilities.MP_C4K_17_9_4096_2160),
                KT.Utilities.AR_17_9)
        compare(utilities.movieCompressionMethodToStr(0x1210), "0,7,4")
        compare(utilities.getEncryptedData("abc", 0), "FF636261")
    }

    function test_contextProperties() {
        compare(isOpenGLMode, "false")
        compare(typeof isOpenGLMode, "string")
        verify(appPath.length > 0)
        compare(utilities.get_APPLICATION_VERSION_NAME_STRING(), "2.12")
    }

    function test_settingsBindAndNotify() {
        compare(applicationSettings.folderNamePrefix, "IMG_")
        compare(applicationSettings.storeFolderDate, KT.ApplicationSettings.StoFolderDate_Off)
        compare(applicationSettings.gridHorNum, 2)
        var seen = 0
        var onChange = function () { seen++ }
        applicationSettings.gridHorNumChanged.connect(onChange)
        applicationSettings.gridHorNum = 5
        applicationSettings.gridHorNum = 5
        applicationSettings.gridHorNumChanged.disconnect(onChange)
        compare(seen, 1)
        compare(applicationSettings.gridHorNum, 5)
        applicationSettings.setWinStateWidthForWindow(KT.ApplicationSettings.WinList_Preview, 584)
        compare(applicationSettings.winStateWidthForWindow(KT.ApplicationSettings.WinList_Preview), 584)
    }

    Image {
        id: warningIcon
        source: "image://standard/MessageBoxWarning"
    }

    function test_standardImageProvider() {
        tryCompare(warningIcon, "status", Image.Ready)
        verify(warningIcon.sourceSize.width > 0)
    }
}
