import QtQuick
import QtTest
import KT 1.0 as KT
import "qrc:/qml/capture"

// The option buttons, their popups and the drive-mode controls against the fake adapter.
Item {
    id: testRoot
    width: 323
    height: 669

    KTOptionComponentsProvider {
        id: provider
        creativeVideoPopup: subPopup
    }
    Grid {
        id: grid
        columns: 3
        spacing: 1
        KTOptionButton {
            id: wbButton
            width: 107; height: 77
            type: "optionWithImage"
            target: "whiteBalance"
            popupTitle: "WB"
            popup: popup
            componentsProvider: provider
        }
        KTOptionButton {
            id: isoButton
            width: 107; height: 77
            type: "optionWithTextReal"
            target: "iso"
            popupTitle: "ISO"
            popup: popup
            keepPopupOpen: true
            componentsProvider: provider
        }
        KTOptionButton {
            id: apertureButton
            width: 107; height: 77
            type: "optionWithTextReal"
            target: "aperture"
            popupTitle: "Aperture"
            popup: popup
            componentsProvider: provider
        }
        KTOptionDriveModeButton {
            id: driveButton
            width: 107; height: 77
            type: "optionWithImage"
            target: "driveMode"
            popupTitle: "Drive Mode"
            keepPopupOpen: true
            driveModePopup: drivePopup
            generalPopup: generalPopup
            selfTimerPopup: selfTimerPopup
            componentsProvider: provider
        }
    }
    KTOptionButtonPopup { id: popup }
    KTOptionButtonPopup { id: generalPopup }
    KTOptionButtonPopup { id: subPopup }
    KTOptionButtonDriveModePopup { id: drivePopup; componentsProvider: provider }
    KTOptionButtonSelfTimerPopup { id: selfTimerPopup; componentsProvider: provider }

    TestCase {
        name: "OptionButtons"
        when: windowShown
        readonly property var adapter: fakes.deviceAdapter

        function init() {
            // The mouse leaves the buttons, so that no tool tip stands over the next click (the
            // test's clicks make no double click: their times lie a double-click interval apart).
            mouseMove(testRoot, testRoot.width - 2, testRoot.height - 2)
            // A tool tip open over a button would take the next click (the move does not reach
            // a button under an open tool tip).
            for (const b of [wbButton, isoButton, apertureButton, driveButton, selfTimerPopup.customButton])
                b.mouseInside = false
            adapter.recording = false
            driveButton.target = "driveMode"
            isoButton.target = "iso"
            adapter.caps = {}
            adapter.results = {}
            adapter.whiteBalance = -1
            adapter.iso = -1
            adapter.aperture = 0
            adapter.driveMode = -1
            adapter.intervalMode = -1
            adapter.burstSpeed = -1
            adapter.selfTimer = -1
            adapter.selfTimerCustom = -1
            for (const p of [popup, generalPopup, subPopup, drivePopup, selfTimerPopup])
                p.dismiss()
            fakes.clearCalls()
        }
        function writes() {
            return fakes.calls.filter(function (c) { return c.name.indexOf("set ") === 0 })
                              .map(function (c) { return c.name + "=" + c.args[0] })
        }
        // A popup grows for 100 ms and takes clicks only then.
        // The growth runs on a timer, so under load it can take longer than its 100 ms.
        function openAndSettle(button) {
            click(button)
            popupsGrown()
        }
        function popupsGrown() {
            const all = [popup, generalPopup, subPopup, drivePopup, selfTimerPopup, drivePopup.innerPopup, selfTimerPopup.innerPopup]
            tryVerify(function () { return all.every(function (p) { return !p || !p.growing }) })
        }
        // A click lands where the item is once the layouts above it have placed it.
        function laidOut(item) {
            for (let p = item; p !== null; p = p.parent) {
                if (isPolishScheduled(p))
                    verify(waitForItemPolished(p), "laid out")
            }
        }
        // A click, and the mouse leaves at once: the popups open where the buttons are, and a
        // tool tip of the item under a resting mouse would stand over the next click.
        function click(item) {
            laidOut(item)
            mouseClick(item)
            mouseMove(testRoot, testRoot.width - 2, testRoot.height - 2)
        }
        function popupButton(p, value) {
            for (let i = 0; i < p.objects.length; ++i) {
                if (p.objects[i].value === value)
                    return p.objects[i]
            }
            return null
        }

        // ---- display states ----------------------------------------------------------------

        function test_displayStates_data() {
            const U = KT.Utilities
            return [
                { tag: "no choices, value unsupported", supported: [], value: U.WB_Daylight, detail: false, enabled: false, text: "-", image: "" },
                { tag: "one choice", supported: [U.WB_Daylight], value: U.WB_Daylight, detail: false, enabled: false, text: "", image: "qrc:/images/191_wb_sunny.svg" },
                { tag: "one choice, detail", supported: [U.WB_Daylight], value: U.WB_Daylight, detail: true, enabled: true, text: "", image: "qrc:/images/191_wb_sunny.svg" },
                { tag: "two choices", supported: [U.WB_Auto, U.WB_Daylight], value: U.WB_Daylight, detail: false, enabled: true, text: "", image: "qrc:/images/191_wb_sunny.svg" },
                { tag: "two choices, value unsupported", supported: [U.WB_Auto, U.WB_Cloud], value: U.WB_Daylight, detail: false, enabled: false, text: "-", image: "" },
                { tag: "no row for the value", supported: [U.WB_Auto, U.WB_Cloud], value: 99, detail: true, enabled: false, text: "-", image: "" },
                { tag: "missing property", supported: [U.WB_Auto, U.WB_Cloud], value: undefined, detail: false, enabled: false, text: "-", image: "" }
            ]
        }
        function test_displayStates(data) {
            adapter.caps = { whiteBalance: { supported: data.supported } }
            wbButton.isDetail = data.detail
            wbButton.optionSelect(data.value)
            compare(wbButton.enabled, data.enabled)
            compare(wbButton.disabled, !data.enabled)
            compare(wbButton.optionText, data.text)
            compare(String(wbButton.source), data.image)
            wbButton.isDetail = false
        }

        function test_forcedDisable() {
            adapter.caps = { whiteBalance: { supported: [KT.Utilities.WB_Auto, KT.Utilities.WB_Daylight] } }
            wbButton.isForcedDisable = true
            wbButton.optionSelect(KT.Utilities.WB_Auto)
            verify(!wbButton.enabled)
            wbButton.isForcedDisable = false
            wbButton.optionSelect(KT.Utilities.WB_Auto)
            verify(wbButton.enabled)
        }

        function test_valueListDisplay_data() {
            return [
                { tag: "listed", values: [100, 200, 400], value: 200, text: "200", enabled: true },
                { tag: "iso auto -1 unlisted but valid", values: [100, 200], value: -1, text: qsTranslate("KTOptionButton", "ISO_Auto"), enabled: true },
                { tag: "iso -3 unlisted", values: [100, 200], value: -3, text: "-", enabled: false },
                { tag: "one listed value", values: [200], value: 200, text: "200", enabled: false }
            ]
        }
        function test_valueListDisplay(data) {
            adapter.caps = { iso: { supported: data.values, values: data.values } }
            isoButton.optionSelect(data.value)
            compare(isoButton.optionText, data.text)
            compare(isoButton.enabled, data.enabled)
        }

        // Under automatic ISO the button shows the camera's own ISO and takes no choice.
        function test_isoAutoShowsTheAppliedIsoDisabled() {
            isoButton.target = "isoAuto"
            adapter.caps = { iso: { supported: [100, 200], values: [100, 200] } }
            isoButton.optionSelect(400)
            compare(isoButton.optionText, "400")
            compare(isoButton.makeIsoAutoText(400), "400")
            verify(!isoButton.enabled)
        }

        // ---- writing -------------------------------------------------------------------------

        function test_refreshNeverWritesAChoiceWritesOnce() {
            adapter.caps = { whiteBalance: { supported: [KT.Utilities.WB_Auto, KT.Utilities.WB_Daylight, KT.Utilities.WB_Cloud] } }
            adapter.recording = true
            wbButton.optionSelect(KT.Utilities.WB_Auto)
            wbButton.optionSelect(KT.Utilities.WB_Cloud)
            compare(writes(), [], "optionSelect writes nothing")
            openAndSettle(wbButton)
            verify(popup.visible)
            compare(popup.objects.length, 3)
            const b = popupButton(popup, KT.Utilities.WB_Daylight)
            verify(b !== null)
            click(b)
            compare(writes(), ["set whiteBalance=" + KT.Utilities.WB_Daylight])
            verify(!popup.visible)
            compare(String(wbButton.source), "qrc:/images/191_wb_sunny.svg")
        }

        function test_backdropClosesWithoutChoice() {
            adapter.caps = { whiteBalance: { supported: [KT.Utilities.WB_Auto, KT.Utilities.WB_Daylight] } }
            wbButton.optionSelect(KT.Utilities.WB_Auto)
            adapter.recording = true
            openAndSettle(wbButton)
            verify(popup.visible)
            mouseClick(popup, 5, testRoot.height - 5)
            verify(!popup.visible)
            compare(writes(), [])
        }

        function test_flashButtonWritesEveryChange() {
            const flash = Qt.createQmlObject('import "qrc:/qml/capture"; KTOptionButton { windowType: "flash"; target: "flashMode"; type: "optionWithImage" }', testRoot)
            fakes.flashAdapter.flashMode = 1
            flash.value = 3
            compare(fakes.flashAdapter.flashMode, 3)
            flash.optionSelect(4)
            compare(fakes.flashAdapter.flashMode, 4, "a flash button writes on every change")
            flash.destroy()
        }

        // The exposure slider within the camera's range 6..24 of its 31 steps: the ticks
        // outside are hidden, and neither a click on their place nor a drag past the range
        // reaches them.
        function test_sliderRangeHidesAndBlocksOuterTicks() {
            const slider = Qt.createQmlObject('import "qrc:/qml/capture"; KTFlashSlider { y: 400; width: 323; height: 74; type: slider_type_exposure; windowType: slider_window_main; target: "exposureVal"; minRange: 6; maxRange: 24 }', testRoot)
            compare(slider.modelNum, 31)
            const tick = function (i) { return findChild(slider, "tick" + i) }
            verify(!tick(5).visible)
            verify(tick(6).visible)
            verify(tick(24).visible)
            verify(!tick(25).visible)
            adapter.exposureVal = 15
            slider.curValSetting(15)
            fakes.clearCalls()
            adapter.recording = true
            const scale = findChild(slider, "sliderScale")
            mouseClick(scale, slider.tickX(2), 5)
            mouseClick(scale, slider.tickX(28), 5)
            compare(writes(), [], "no write from outside the range")
            compare(slider.curIndex, 15)
            mouseClick(scale, slider.tickX(6), 5)
            compare(writes(), ["set exposureVal=6"])
            // A drag from the handle far to the right ends on the last step in range.
            fakes.clearCalls()
            const handle = findChild(slider, "sliderHandle")
            mouseDrag(handle, handle.width / 2, handle.height / 2, slider.width, 0)
            compare(writes(), ["set exposureVal=24"])
            compare(slider.stepAt(0), 6)
            compare(slider.stepAt(slider.width), 24)
            slider.destroy()
        }

        // The exposure handle dragged with the mouse follows the pointer from its first step
        // on, and a release near either end of the range takes that end.
        function test_sliderDragAndRelease_data() {
            return [
                { tag: "one handle width short of the right end", to: function (s) { return s.tickX(30) - 6 }, sent: 30 },
                { tag: "one handle width short of the left end", to: function (s) { return s.tickX(0) + 6 }, sent: 0 },
                { tag: "on a tick in the middle", to: function (s) { return s.tickX(20) }, sent: 20 }
            ]
        }
        function test_sliderDragAndRelease(data) {
            const slider = createTemporaryQmlObject('import "qrc:/qml/capture"; KTFlashSlider { y: 400; width: 323; height: 74; type: slider_type_exposure; windowType: slider_window_main; target: "exposureVal" }', testRoot)
            adapter.exposureVal = 15
            slider.curValSetting(15)
            fakes.clearCalls()
            adapter.recording = true
            const scale = findChild(slider, "sliderScale")
            const handle = findChild(slider, "sliderHandle")
            const centre = function () { return handle.x + handle.width / 2 }
            let x = centre()
            const y = handle.y + handle.height / 2
            const goal = data.to(slider)
            mousePress(scale, x, y)
            // (Released whatever the result, or the next case starts with the button down.)
            let followed = true
            let where = ""
            while (Math.abs(goal - x) > 0.5) {
                x += Math.max(-4, Math.min(4, goal - x))
                mouseMove(scale, x, y, -1, Qt.LeftButton)
                if (Math.abs(x - slider.tickX(15)) > 12 && followed && Math.abs(centre() - x) > 1) {
                    followed = false
                    where = "the handle at " + centre() + ", the pointer at " + x
                }
            }
            mouseRelease(scale, x, y)
            verify(followed, where)
            compare(writes(), ["set exposureVal=" + data.sent])
            compare(slider.curIndex, data.sent)
        }

        function test_valueListPopup() {
            adapter.caps = { aperture: { supported: [28, 40, 0, 56], values: [28, 40, 0, 56] } }
            apertureButton.optionSelect(40)
            openAndSettle(apertureButton)
            compare(popup.objects.map(function (b) { return b.value }), [28, 40, 56])
            compare(popup.objects[0].optionText, "<small>F</small>2.8")
            verify(popup.objects[1].checked)
            adapter.recording = true
            click(popup.objects[2])
            compare(writes(), ["set aperture=56"])
        }

        function test_creativeControlRowsLayFiveByFive() {
            const rows = provider.creativeControlFilter
            compare(rows.length, 22)
            for (let i = 0; i < rows.length; ++i)
                rows[i].properties.capable = true
            const cc = Qt.createComponent("qrc:/qml/capture/KTCCPopup.qml").createObject(testRoot)
            // Modal on screen; here it would keep the clicks of the later cases from the buttons.
            cc.modality = Qt.NonModal
            cc.present(0, 0, "CC", rows, "creativeControlFilter", function () {})
            const grid = findChild(cc.contentItem, "ccGrid")
            compare(grid.columns, 5)
            compare(grid.width, 5 * 77)
            compare(grid.height, 5 * 77)
            compare(cc.width, 5 * 77 + 10)
            compare(cc.height, 200 + 36 + 36)
            // The grid shows the pictures, the icon waits in optionSource.
            compare(String(cc.objects[0].source), "qrc:/images/31_pop.png")
            compare(String(cc.objects[0].optionSource), "qrc:/images/53_pop.svg")
            cc.dismiss()
            cc.destroy()
        }

        // ---- drive mode -----------------------------------------------------------------------

        function driveCaps(modes, bursts) {
            adapter.caps = { driveMode: { supported: modes }, burstSpeed: { supported: bursts },
                             selfTimer: { supported: [KT.Utilities.SFT_10s, KT.Utilities.SFT_2s, KT.Utilities.SFT_Custom] },
                             selfTimerCustom: { supported: [KT.Utilities.SFT_C_5s, KT.Utilities.SFT_C_3s] } }
            adapter.driveMode = KT.Utilities.DM_Single
            driveButton.optionSelect(KT.Utilities.DM_Single)
        }

        function test_komadoriHidesInterval() {
            driveCaps([KT.Utilities.DM_Single, KT.Utilities.DM_Interval, KT.Utilities.DM_Komadori], [])
            adapter.intervalMode = KT.Utilities.INTM_Komadori
            verify(driveButton.driveSelect)
            openAndSettle(driveButton)
            verify(drivePopup.visible)
            verify(popupButton(drivePopup, KT.Utilities.DM_Komadori) !== null)
            compare(popupButton(drivePopup, KT.Utilities.DM_Interval), null)
        }

        function test_singleRequestsAtOnce() {
            driveCaps([KT.Utilities.DM_Single, KT.Utilities.DM_Burst], [KT.Utilities.BS_HighSpeed])
            // The fake sees a write only as a change.
            adapter.driveMode = KT.Utilities.DM_Burst
            adapter.recording = true
            openAndSettle(driveButton)
            click(popupButton(drivePopup, KT.Utilities.DM_Single))
            compare(writes(), ["set driveMode=" + KT.Utilities.DM_Single])
            verify(!generalPopup.visible && !selfTimerPopup.visible)
        }

        function test_emptyBurstListSendsNothing() {
            driveCaps([KT.Utilities.DM_Single, KT.Utilities.DM_Burst], [])
            adapter.recording = true
            openAndSettle(driveButton)
            click(popupButton(drivePopup, KT.Utilities.DM_Burst))
            compare(writes(), [])
            verify(!generalPopup.visible)
            compare(fakes.count("adp_KRV_func_api_RecInfo_BurstBracket_GetCapability"), 1)
        }

        function test_driveModeBeforeBurstSpeed() {
            driveCaps([KT.Utilities.DM_Single, KT.Utilities.DM_Burst1], [KT.Utilities.BS_HighSpeed, KT.Utilities.BS_EleFastSH])
            adapter.burstSpeed = KT.Utilities.BS_HighSpeed
            adapter.recording = true
            openAndSettle(driveButton)
            click(popupButton(drivePopup, KT.Utilities.DM_Burst1))
            popupsGrown()
            verify(generalPopup.visible)
            click(popupButton(generalPopup, KT.Utilities.BS_EleFastSH))
            compare(writes(), ["set driveMode=" + KT.Utilities.DM_Burst1, "set burstSpeed=" + KT.Utilities.BS_EleFastSH])
        }

        function test_burstSpeed2WithoutDriveList() {
            adapter.caps = { burstSpeed: { supported: [KT.Utilities.BS_HighSpeed, KT.Utilities.BS_EleFastSH] } }
            adapter.driveMode = KT.Utilities.DM_Burst2
            adapter.burstSpeed = KT.Utilities.BS_HighSpeed
            driveButton.target = "burstSpeed2"
            // The drive-mode list is looked at again with each new value.
            driveButton.optionSelect(-1)
            driveButton.optionSelect(KT.Utilities.BS_HighSpeed)
            verify(!driveButton.driveSelect)
            adapter.recording = true
            openAndSettle(driveButton)
            verify(generalPopup.visible)
            click(popupButton(generalPopup, KT.Utilities.BS_EleFastSH))
            compare(writes(), ["set burstSpeed=" + KT.Utilities.BS_EleFastSH])
            driveButton.target = "driveMode"
        }

        function test_customDelay_data() {
            const U = KT.Utilities
            return [
                { tag: "custom self-timer checked", current: U.SFT_Custom, expected: ["set selfTimerCustom=" + U.SFT_C_3s, "set selfTimer=" + U.SFT_Custom] },
                { tag: "another self-timer checked", current: U.SFT_10s, expected: ["set selfTimerCustom=" + U.SFT_C_3s] }
            ]
        }
        function test_customDelay(data) {
            adapter.caps = { selfTimer: { supported: [KT.Utilities.SFT_10s, KT.Utilities.SFT_2s, KT.Utilities.SFT_Custom] },
                             selfTimerCustom: { supported: [KT.Utilities.SFT_C_5s, KT.Utilities.SFT_C_3s] } }
            adapter.driveMode = KT.Utilities.DM_SelfTimer
            adapter.selfTimer = data.current
            adapter.selfTimerCustom = KT.Utilities.SFT_C_5s
            driveButton.target = "selfTimer"
            driveButton.optionSelect(data.current)
            // The fake sees a write only as a change: the camera's value is moved off first.
            adapter.selfTimer = -1
            adapter.recording = true
            openAndSettle(driveButton)
            verify(selfTimerPopup.visible)
            const custom = selfTimerPopup.customButton
            verify(custom.visible, "shown with the custom row")
            click(custom)
            popupsGrown()
            verify(selfTimerPopup.innerPopup.visible)
            click(popupButton(selfTimerPopup.innerPopup, KT.Utilities.SFT_C_3s))
            compare(writes(), data.expected)
            selfTimerPopup.dismiss()
            driveButton.target = "driveMode"
        }

        function test_customDelayButtonHiddenWithoutCustomRow() {
            adapter.caps = { selfTimer: { supported: [KT.Utilities.SFT_10s, KT.Utilities.SFT_2s] } }
            adapter.driveMode = KT.Utilities.DM_SelfTimer
            adapter.selfTimer = KT.Utilities.SFT_10s
            driveButton.target = "selfTimer"
            driveButton.optionSelect(KT.Utilities.SFT_10s)
            openAndSettle(driveButton)
            verify(selfTimerPopup.visible)
            verify(!selfTimerPopup.customButton.visible)
            selfTimerPopup.dismiss()
            driveButton.target = "driveMode"
        }
    }
}
