import QtQuick
import QtTest
import KT 1.0 as KT
import "qrc:/qml/common"

Item {
    id: top

    Component { id: dialog; KTVersionUpDialog { } }
    Component { id: spy; SignalSpy { } }

    function doc(major, minor, importance, notice) {
        return "<update><productName>KARVO Zareru</productName><model name=\"KZ\"><major>" + major
               + "</major><minor>" + minor + "</minor><build>0</build><revision>0</revision>"
               + "<importance>" + importance + "</importance><notice>" + notice
               + "</notice><address>https://dl.karvo.invalid/zareru</address></model></update>"
    }

    TestCase {
        name: "VersionUpDialog"
        when: windowShown

        function init() {
            applicationSettings.versionCheckType = KT.ApplicationSettings.VerChkType_On
            testControl.resetVersionData()
        }

        function cleanupTestCase() {
            applicationSettings.versionCheckType = KT.ApplicationSettings.VerChkType_On
        }

        function test_hiddenWithoutNewerVersion() {
            const d = createTemporaryObject(dialog, top)
            // The check of the untranslated address ends at once, without a newer version.
            tryVerify(function() { return versionData.update_xmlFileReadCompleted })
            verify(!d.visible)
            testControl.finishCheck(doc(2, 12, "H", "n"))
            verify(!d.visible)
        }

        function test_switchedOffNeverShows() {
            applicationSettings.versionCheckType = KT.ApplicationSettings.VerChkType_Off
            testControl.resetVersionData()
            const d = createTemporaryObject(dialog, top)
            verify(versionData.update_xmlFileReadCompleted)
            verify(!versionData.update_versionUpCheck)
            verify(!d.visible)
        }

        function test_showsTheNewerVersion_data() {
            return [
                { tag: "high", importance: "H", image: "496_level_high.png" },
                { tag: "middle lower case", importance: "m", image: "497_level_middle.png" },
                { tag: "low", importance: "L", image: "498_level_low.png" },
                { tag: "unknown", importance: "X", image: "" }
            ]
        }
        function test_showsTheNewerVersion(data) {
            const d = createTemporaryObject(dialog, top)
            tryVerify(function() { return versionData.update_xmlFileReadCompleted })
            testControl.finishCheck(doc(2, 13, data.importance, "first\\nsecond"))
            verify(d.visible)
            compare(d.width, 600)
            compare(d.height, 370)
            compare(d.title, "KARVO Zareru 2.12")
            const image = findChild(d.contentItem, "levelImage").source.toString()
            compare(image === "" ? "" : image.substring(image.lastIndexOf("/") + 1), data.image)
            const newLine = findChild(d.contentItem, "newLine").text
            verify(newLine.indexOf("2") >= 0 && newLine.endsWith("13"), newLine)
            compare(findChild(d.contentItem, "notice").text, "first<br>second")
            d.close()
        }

        function test_yesAsksForTheUpdateAndHides() {
            const d = createTemporaryObject(dialog, top)
            const exec = createTemporaryObject(spy, top, { target: d, signalName: "versionUpExec" })
            tryVerify(function() { return versionData.update_xmlFileReadCompleted })
            testControl.finishCheck(doc(3, 0, "H", ""))
            verify(d.visible)
            mouseClick(findChild(d.contentItem, "noButton"))
            verify(!d.visible)
            compare(exec.count, 0)
            d.show()
            mouseClick(findChild(d.contentItem, "yesButton"))
            compare(exec.count, 1)
            verify(!d.visible)
        }
    }
}
