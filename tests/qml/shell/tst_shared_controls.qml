import QtQuick
import QtQuick.Window
import QtTest
import QtQuick.Templates as T
import KT 1.0 as KT
import "qrc:/qml/common"

Item {
    id: top
    width: 800
    height: 600

    Component { id: roundButton; KTRoundButton { width: 100; height: 60 } }
    Component { id: rectButton; KTRectangleButton { width: 200; height: 80 } }
    Component { id: stylish; KTStylishText { text: "x" } }
    Component {
        id: grid
        KTFlashGridLayout {
            columns: 3
            rows: 2
            columnSpacing: 5
            rowSpacing: 5
        }
    }
    Component { id: colorDialog; KTCustomColorDialog { } }
    Component { id: messageBox; KT.MessageBox { } }

    Component { id: spy; SignalSpy { } }
    // Two buttons one above the other, as the rows of a list or the cells of a grid column.
    Component {
        id: twoRows
        Column {
            property alias first: first
            property alias second: second
            property int rowHeight: 36
            KTRectangleButton { id: first; width: 107; height: parent.rowHeight; type: "optionWithStyledText" }
            KTRectangleButton { id: second; width: 107; height: parent.rowHeight; type: "optionWithStyledText" }
        }
    }

    TestCase {
        name: "SharedControls"
        when: windowShown

        // Image provider names are not case-sensitive, and URLs keep them in lower case.
        function compareSource(actual, expected) {
            compare(actual.toString().toLowerCase(), expected.toLowerCase())
        }

        function cleanup() {
            testControl.setOpenGLMode(false)
        }

        // A hovered button's tool tip comes after half a second, 20 px straight below the
        // pointer (where the pointer was when it came), whatever lies there.
        function test_toolTipWaitsAndShowsBelowThePointer_data() {
            return [
                { tag: "list row", rowHeight: 36, text: "F8.0" },
                { tag: "grid cell", rowHeight: 77, text: "<HTML>WB<br>Auto</HTML>" }
            ]
        }
        function test_toolTipWaitsAndShowsBelowThePointer(data) {
            const rows = createTemporaryObject(twoRows, top, { x: 300, y: 100, rowHeight: data.rowHeight })
            rows.first.toolTipText = data.text
            const loader = findChild(rows.first, "toolTipLoader")
            // Low in the row: 20 px below the pointer is the next row.
            const px = 30
            const py = data.rowHeight - 6
            // Timed from before the move, which starts the tip's timer, to its making: a loaded
            // machine may be late to make it, never early.
            let madeAt = 0
            const made = function () { madeAt = Date.now() }
            loader.loaded.connect(made)
            const movedAt = Date.now()
            mouseMove(rows.first, px, py)
            verify(rows.first.mouseInside)
            tryVerify(function () { return loader.item !== null && loader.item.visible })
            loader.loaded.disconnect(made)
            // A timer may come a little early (up to 5 % for a coarse one).
            verify(madeAt - movedAt >= 475, "shown after " + (madeAt - movedAt) + " ms")
            const at = loader.item.mapToItem(rows.first, 0, 0)
            compare(at.x, px, "at the pointer's x")
            compare(at.y, py + 20, "20 px below the pointer")
            mouseMove(top, 5, 5)
            tryVerify(function () { return loader.item === null })
        }

        // A shown tip takes no press: the press lands on the control under it, whether that is
        // the hovered cell itself (a pointer that rested near a tall cell's top and moved down)
        // or the next row of a list. The search list's tips (KTToolTip) likewise.
        Component {
            id: tipOverRows
            Column {
                property alias first: first
                property alias second: second
                property int rowHeight: 36
                property bool plainTip: false
                KTRectangleButton {
                    id: first
                    width: 107
                    height: parent.rowHeight
                    type: "optionWithStyledText"
                    toolTipText: parent.plainTip ? "" : "<HTML>Flash Sync<br>1st</HTML>"
                    KTToolTip {
                        objectName: "plainTip"
                        toolTipText: parent.parent.plainTip ? "hint" : ""
                        toolTipMouseContains: parent.mouseInside
                    }
                }
                KTRectangleButton { id: second; width: 107; height: parent.rowHeight; type: "optionWithStyledText" }
            }
        }
        function shownText(item, text) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible)
                    continue
                if (child.text === text && child.hasOwnProperty("textFormat"))
                    return child
                const found = shownText(child, text)
                if (found !== null)
                    return found
            }
            return null
        }
        function test_aPressOnAShownTipReachesTheControlUnderIt_data() {
            return [
                { tag: "tall cell, rested near its top", rowHeight: 77, restY: 8, plainTip: false, hits: "first" },
                { tag: "list row, rested low", rowHeight: 36, restY: 20, plainTip: false, hits: "second" },
                { tag: "an item's own tip over it", rowHeight: 77, restY: 4, plainTip: true, hits: "first" }
            ]
        }
        function test_aPressOnAShownTipReachesTheControlUnderIt(data) {
            const rows = createTemporaryObject(tipOverRows, top, { x: 300, y: 100, rowHeight: data.rowHeight,
                                                                   plainTip: data.plainTip })
            const tipText = data.plainTip ? findChild(rows.first, "plainTip").toolTipText : rows.first.toolTipText
            const firstClicks = createTemporaryObject(spy, top, { target: rows.first, signalName: "clicked" })
            const secondClicks = createTemporaryObject(spy, top, { target: rows.second, signalName: "clicked" })
            mouseMove(rows.first, 30, data.restY)
            // The tip where it is drawn: its text, anywhere in the window or over it.
            let tip = null
            tryVerify(function () {
                tip = shownText(top.T.Overlay.overlay, tipText) || shownText(top.Window.window.contentItem, tipText)
                return tip !== null
            }, 2000)
            // The middle of the tip, where the user's press lands.
            const p = tip.mapToItem(top, tip.width / 2, tip.height / 2)
            verify(rows.childAt(p.x - rows.x, p.y - rows.y) === rows[data.hits], "the tip lies over the " + data.hits + " row: " + p + " " + tip.width + "x" + tip.height)
            mouseMove(top, p.x, p.y)
            mouseClick(top, p.x, p.y)
            compare(firstClicks.count, data.hits === "first" ? 1 : 0)
            compare(secondClicks.count, data.hits === "second" ? 1 : 0)
        }

        function test_roundButtonIsACircle() {
            const b = createTemporaryObject(roundButton, top)
            compare(b.width, 60)
            compare(b.height, 60)
            compare(b.diameter, 60)
            const clicked = createTemporaryObject(spy, top, { target: b, signalName: "clicked" })
            const pressed = createTemporaryObject(spy, top, { target: b, signalName: "pressed" })
            mouseClick(b, 30 + 29, 30 + 29)
            compare(clicked.count, 0)
            compare(pressed.count, 0)
            mouseClick(b, 30 + 20, 30 + 20)
            compare(clicked.count, 1)
            mouseClick(b, 30, 30)
            compare(clicked.count, 2)
        }

        // The diameter keeps following the size after completion; setting it sets both.
        function test_roundButtonFollowsItsSize() {
            const b = createTemporaryObject(roundButton, top)
            compare(b.diameter, 60)
            b.width = 80
            b.height = 80
            compare(b.diameter, 80)
            compare(findChild(b, "circle").width, 80)
            b.width = 40
            compare(b.diameter, 40)
            compare(b.width, 40)
            compare(b.height, 40)
            compare(findChild(b, "circle").width, 40)
            b.diameter = 50
            compare(b.width, 50)
            compare(b.height, 50)
            compare(findChild(b, "circle").radius, 25)
            b.width = 90  // a diameter that was set stays
            compare(b.diameter, 50)
            const given = createTemporaryObject(roundButton, top, { diameter: 30 })
            compare(given.width, 30)
            compare(given.height, 30)
        }

        function test_roundButtonDisabledIconIsDarkened() {
            const b = createTemporaryObject(roundButton, top, { source: "qrc:/images/497_level_middle.png" })
            const dark = findChild(b, "darkImg")
            verify(!dark.visible)
            b.enabled = false
            verify(dark.visible)
            verify(!b.mainImg.visible)
            compareSource(dark.source, "image://brightnessChg/qrc:/images/497_level_middle.png?y=0")
            b.enabled = true
            b.error = true
            verify(dark.visible)
        }

        function test_checkableTogglesRadioDoesNot_data() {
            return [
                { tag: "checkableWithText", type: "checkableWithText", toggles: true, bar: true },
                { tag: "radioWithText", type: "radioWithText", toggles: false, bar: true },
                { tag: "checkableWithImage", type: "checkableWithImage", toggles: true, bar: false },
                { tag: "action", type: "action", toggles: false, bar: false }
            ]
        }
        function test_checkableTogglesRadioDoesNot(data) {
            const b = createTemporaryObject(rectButton, top, { type: data.type, buttonText: "t" })
            const clicked = createTemporaryObject(spy, top, { target: b, signalName: "clicked" })
            let checkedAtClick = null
            b.clicked.connect(function() { checkedAtClick = b.checked })
            mouseClick(b)
            compare(clicked.count, 1)
            compare(b.checked, data.toggles)
            compare(checkedAtClick, data.toggles)  // toggled before clicked is emitted
            b.checked = true
            compare(findChild(b, "checkBar").visible, data.bar)
            if (data.bar)
                verify(Qt.colorEqual(findChild(b, "buttonTextItem").color, "#ffbf1f"))
        }

        // A press held past the long-press interval is still a click when the button takes no
        // long presses (a slow click, or a busy moment between press and release); a button
        // that takes them gets the long press instead.
        function test_aHeldPressClicksUnlessTheButtonTakesLongPresses_data() {
            return [
                { tag: "plain", holdable: false, clicks: 1, holds: 0 },
                { tag: "holdable", holdable: true, clicks: 0, holds: 1 }
            ]
        }
        function test_aHeldPressClicksUnlessTheButtonTakesLongPresses(data) {
            const b = createTemporaryObject(rectButton, top, { holdable: data.holdable })
            const clicked = createTemporaryObject(spy, top, { target: b, signalName: "clicked" })
            const held = createTemporaryObject(spy, top, { target: b, signalName: "pressAndHold" })
            mousePress(b)
            wait(Qt.styleHints.mousePressAndHoldInterval + 300)
            mouseRelease(b)
            compare(clicked.count, data.clicks)
            compare(held.count, data.holds)
        }

        function test_textColours_data() {
            return [
                { tag: "option checked", type: "optionWithText", checked: true, enabled: true, colour: "#000000" },
                { tag: "styled checked", type: "optionWithStyledTextReal", checked: true, enabled: true, colour: "#000000" },
                { tag: "action checked", type: "action", checked: true, enabled: true, colour: "#ffbf1f" },
                { tag: "option plain", type: "optionWithText", checked: false, enabled: true, colour: "#dddddd" },
                { tag: "disabled", type: "action", checked: true, enabled: false, colour: "#646464" }
            ]
        }
        function test_textColours(data) {
            const b = createTemporaryObject(rectButton, top, { type: data.type, checked: data.checked,
                                                               enabled: data.enabled })
            verify(Qt.colorEqual(b.textColor, data.colour))
        }

        function test_optionTextTopMargin_data() {
            return [
                { tag: "label", type: "optionWithText", label: "ISO", y: 30 },
                { tag: "no label", type: "optionWithText", label: "", y: 0 },
                { tag: "real with label", type: "optionWithTextReal", label: "F", y: 30 },
                { tag: "rich fills", type: "optionWithRichText", label: "F", y: 0 }
            ]
        }
        function test_optionTextTopMargin(data) {
            const b = createTemporaryObject(rectButton, top, { type: data.type, labelText: data.label,
                                                               optionText: "200" })
            const t = findChild(b, "optionTextItem")
            compare(t.y, data.y)
            compare(t.height, b.height - data.y)
        }

        function test_disabledOptionImageIcon() {
            const b = createTemporaryObject(rectButton, top, { type: "optionWithImage",
                                                               source: "qrc:/images/496_level_high.png" })
            compare(b.mainImg.source.toString(), "qrc:/images/496_level_high.png")
            b.enabled = false
            compareSource(b.mainImg.source, "image://brightnessChg/qrc:/images/496_level_high.png?y=140")
            b.enabled = true
            b.checked = true
            compareSource(b.mainImg.source, "image://brightnessChg/qrc:/images/496_level_high.png?y=0")
            testControl.setOpenGLMode(true)
            b.enabled = false
            compare(b.mainImg.source.toString(), "qrc:/images/496_level_high.png")
        }

        function test_clickIsLogged() {
            const calls = []
            const col = { log: function(level, tag, file, text) { calls.push([level, tag, file, text]) } }
            const b = createTemporaryObject(rectButton, top, { logCol: col, logScrTagID: 7,
                                                               logFile: "iso", logText: "t" })
            mouseClick(b)
            compare(calls.length, 1)
            compare(calls[0][0], KT.TagDef.RecLvl_Info)
            compare(calls[0][1], 7)
            compare(calls[0][2], "iso clicked")
            b.logEnable = false
            mouseClick(b)
            compare(calls.length, 1)
        }

        function test_gridLayoutSize() {
            const g = createTemporaryObject(grid, top)
            compare(g.width, 331)
            compare(g.height, 159)
        }

        function test_stylishTextStyles_data() {
            return [
                { tag: "normal", type: 0, size: 14, bold: false, colour: "#dddddd", h: Text.AlignLeft, gl: false },
                { tag: "verUpDlg", type: 900, size: 17, bold: false, colour: "#000000", h: Text.AlignLeft, gl: false },
                { tag: "preferMark", type: 311, size: 12, bold: false, colour: "#505050", h: Text.AlignRight, gl: false },
                { tag: "sliderValue", type: 401, size: 20, bold: true, colour: "#dddddd", h: Text.AlignRight, gl: false },
                { tag: "sliderValue GL", type: 401, size: 22, bold: true, colour: "#dddddd", h: Text.AlignRight, gl: true },
                { tag: "gLinePopup14", type: 832, size: 14, bold: false, colour: "#000000", h: Text.AlignLeft, gl: false },
                { tag: "unknown", type: 999, size: 12, bold: false, colour: "#000000", h: Text.AlignLeft, gl: false }
            ]
        }
        function test_stylishTextStyles(data) {
            testControl.setOpenGLMode(data.gl)
            const t = createTemporaryObject(stylish, top, { type: data.type })
            compare(t.font.pixelSize, data.size)
            compare(t.font.bold, data.bold)
            verify(Qt.colorEqual(t.color, data.colour), t.color)
            compare(t.horizontalAlignment, data.h)
        }

        function test_logCollector() {
            verify(!logCollector.checkLogExist())
            const finished = createTemporaryObject(spy, top, { target: logCollector,
                                                               signalName: "onRequestFinished" })
            logCollector.sendLog()
            compare(finished.count, 1)   // before sendLog returned
            compare(finished.signalArguments[0][0], false)
            logCollector.sendLog(KT.TagDef.RecSend_Auto)
            compare(finished.count, 2)
        }

        function test_colorDialogCancel() {
            const d = colorDialog.createObject(top)
            let cancelled = 0
            d.onCancelClicked.connect(function() { cancelled++ })
            compare(d.title, "Please choose a color")
            d.cancel()
            compare(cancelled, 1)
        }

        // Accepting reports the colour once, whether it changed or not; rejecting reports none.
        function test_colorDialogAccept_data() {
            return [
                { tag: "unchanged", pick: "#808080", answer: "accept", reports: 1 },
                { tag: "changed", pick: "#00ff00", answer: "accept", reports: 1 },
                { tag: "rejected", pick: "#00ff00", answer: "reject", reports: 0 }
            ]
        }
        function test_colorDialogAccept(data) {
            const d = colorDialog.createObject(top, { color: "#808080" })
            d.open()
            d.currentColor = data.pick
            let reports = 0
            d.colorChanged.connect(function() { reports++ })
            if (data.answer === "accept")
                d.accept()
            else
                d.reject()
            compare(reports, data.reports)
            if (data.reports > 0)
                verify(Qt.colorEqual(d.color, data.pick))
        }

        function test_messageBoxValues() {
            const box = createTemporaryObject(messageBox, top, {
                icon: KT.StandardIcon.Question,
                standardButtons: KT.StandardButton.Yes | KT.StandardButton.No
            })
            compare(box.visible, false)
            compare(box.icon, 4)
            compare(box.standardButtons, 16384 | 65536)
            compare(KT.StandardButton.NButtons, 134217729)
            compare(box.modality, Qt.ApplicationModal)
        }
    }
}
