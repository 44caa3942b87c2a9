import QtQuick
import QtTest
import KT 1.0 as KT
import "qrc:/qml/capture"

Item {
    id: testRoot
    width: 640
    height: 480

    KTMainWBPopup {
        id: popup
    }

    TestCase {
        id: wbTest
        name: "MainWBPopup"
        when: windowShown

        property var fired: []
        // The visibility the popup last heard of: a window hears of its showing and hiding with
        // the event loop (a queued signal).
        property bool heardVisible: false
        Connections {
            target: popup
            function onVisibleChanged() { wbTest.heardVisible = popup.visible }
        }

        function find(name) {
            const item = findChild(popup.contentItem, name)
            verify(item !== null, name)
            return item
        }
        // A click lands where the item is once the layouts above it have placed it.
        function laidOut(item) {
            for (let p = item; p !== null; p = p.parent) {
                if (isPolishScheduled(p))
                    verify(waitForItemPolished(p), "laid out")
            }
        }
        function click(item, x, y) {
            laidOut(item)
            mouseClick(item, x, y)
        }
        function record(name) {
            return function () {
                fired.push(name)
            }
        }

        function initTestCase() {
            popup.onChangeValue.connect(record("change"))
            popup.onOKClicked.connect(record("ok"))
            popup.onResetClicked.connect(record("reset"))
            popup.onCancelClicked.connect(record("cancel"))
        }

        function init() {
            fired = []
            fakes.deviceAdapter.recordingMode = KT.Utilities.RM_ProgramAE
            fakes.deviceAdapter.wbAdjustAB = 10
            popup.recordingModeSetting()
            popup.valAB = 10
            popup.valGM = 10
            popup.present()
            tryCompare(wbTest, "heardVisible", true)
        }
        function cleanup() {
            popup.dismiss()
            tryCompare(wbTest, "heardVisible", false)
        }

        function test_aClickAtTheLeftEdge() {
            const table = find("table")
            compare(table.width, 203)
            compare(table.height, 203)
            click(table, 0, table.height / 2)
            compare(popup.valAB, 1, "clamped to 1, not 0")
            compare(popup.valGM, 10)
            compare(popup.valueWBAdjustTextFormat(), "A9")
            compare(find("valueText").text, "A9")
            compare(fired, ["change"])
            // The pointer is centred on the value.
            const pointer = find("pointer")
            compare(pointer.x, 1 / 20 * 203 - 7)
            compare(pointer.y, 203 / 2 - 7)
        }

        function test_valueText_data() {
            return [
                {tag: "centre", ab: 10, gm: 10, text: ""},
                {tag: "A3,G2", ab: 7, gm: 12, text: "A3,G2"},
                {tag: "B10", ab: 20, gm: 10, text: "B10"},
                {tag: "M4", ab: 10, gm: 6, text: "M4"},
            ]
        }
        function test_valueText(data) {
            popup.valAB = data.ab
            popup.valGM = data.gm
            compare(popup.valueWBAdjustTextFormat(), data.text)
        }

        function test_intelligentAutoPlusMovesAmberBlueOnly() {
            fakes.deviceAdapter.recordingMode = KT.Utilities.RM_IntelligentAuto
            fakes.deviceAdapter.intelligentAutoMode = KT.Utilities.RM_IA_IntelligentAutoPlus
            fakes.deviceAdapter.wbAdjustABSep = 14
            popup.recordingModeSetting()
            const table = find("table")
            compare(table.height, 15)
            compare(popup.valAB, 14, "the separate amber-blue value")
            verify(!find("labelG").visible)
            verify(!find("labelM").visible)
            popup.valGM = 3
            click(table, table.width * 0.75, 1)
            compare(popup.valAB, 15)
            compare(popup.valGM, 3, "green-magenta untouched")
            compare(find("pointer").y, 15 / 2 - 7, "on the centre line")
            compare(popup.valueWBAdjustTextFormat(), "B5")
        }

        function test_aValueOutsideTheTableLeavesThePointer() {
            popup.valAB = 4
            const pointer = find("pointer")
            const x = pointer.x
            popup.valAB = 21
            compare(pointer.x, x)
            popup.valAB = -1
            compare(pointer.x, x)
        }

        function test_cancelRestoresAndResetStaysOpen() {
            popup.valAB = 3
            popup.valGM = 17
            click(find("resetButton"))
            compare(popup.valAB, 10)
            compare(popup.valGM, 10)
            verify(popup.visible, "Reset keeps the window open")
            popup.valAB = 5
            click(find("cancelButton"))
            compare(popup.valAB, 10, "back to the values it was opened with")
            compare(popup.valGM, 10)
            verify(!popup.visible)
            compare(fired, ["reset", "cancel"])
        }

        function test_okKeepsTheValues() {
            popup.valAB = 6
            click(find("okButton"))
            compare(popup.preValAB, 6)
            verify(!popup.visible)
            compare(fired, ["ok"])
        }
    }
}
