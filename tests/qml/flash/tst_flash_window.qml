import QtQuick
import QtTest
import KT 1.0 as KT
import "qrc:/qml/camerasettings/KTFlashLogic.js" as Logic

// The flash window against the fake flash adapter: the value texts, the wireless animation and
// the camera's own wireless change, the mask over the camera's menu, the slider popup's Ok and
// Cancel, and what the controls show of the adapter's values and counts.
TestCase {
    id: testCase
    name: "FlashWindow"
    when: windowShown

    property var window: null
    // The window's heights in order, each change once (a platform may report one twice).
    property var heights: []
    property int lastHeight: 0
    readonly property var flash: fakes.flashAdapter
    readonly property var device: fakes.deviceAdapter
    readonly property var u: KT.Utilities

    function initTestCase() {
        const c = Qt.createComponent("qrc:/qml/camerasettings/KTFlashWindow.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null)
        verify(window !== null)
        window.animationInterval = 5
        window.visible = true
        window.heightChanged.connect(function () {
            if (window.height !== testCase.lastHeight)
                testCase.heights = testCase.heights.concat([window.height])
            testCase.lastHeight = window.height
        })
        waitForRendering(window.contentItem)
    }
    function cleanupTestCase() {
        window.destroy()
    }

    function item(name) {
        return findChild(window.contentItem, name)
    }
    function row(name) {
        return item(name)
    }
    // The wireless panel in view (as the camera reports wireless on).
    function full() {
        flash.fromCamera("wirelessMode", u.WirM_On)
        compare(window.height, Logic.fullHeight)
    }
    // A camera with every flash choice, in the compact window.
    function init() {
        flash.recording = false
        flash.caps = {
            flashDimmer: [u.FlshDim_TTL, u.FlshDim_Manual], flashMode: [u.FlshM_Auto, u.FlshM_Forced],
            flashSync: [u.FlshS_Front, u.FlshS_Rear], flashAdjust: [0, 9, 18], flashManual: [0, 21],
            exposureLink: [u.ExpL_Off, u.ExpL_On], wirelessMode: [u.WirM_Off, u.WirM_On],
            wirelessChannel: [u.WirC_Ch1, u.WirC_Ch2], wirelessFP: [u.WirFP_Off, u.WirFP_On],
            wirelessComPower: [u.WirCP_Low, u.WirCP_High],
            buildInFlashDimmer: [u.BIFD_TTL, u.BIFD_Manual], aGroupDimmer: [u.GFD_TTL, u.GFD_Manual],
            bGroupDimmer: [u.GFD_TTL], cGroupDimmer: [],
            buildInFlashAdjust: [0, 9], aGroupFlashAdjust: [0, 9], bGroupFlashAdjust: [0, 9],
            cGroupFlashAdjust: [], buildInFlashManual: [0, 21], aGroupFlashManual: [0, 21],
            bGroupFlashManual: [0, 21], cGroupFlashManual: []
        }
        flash.fromCamera("flashDimmer", u.FlshDim_TTL)
        flash.flashMode = u.FlshM_Auto
        flash.fromCamera("wirelessMode", u.WirM_Off)
        flash.aGroupFlashManual = u.FlshManual_1280
        flash.aGroupFlashAdjust = u.FlshAdj_0
        flash.writes = []
        device.cameraStatus = u.CamStatus_Standby
        device.flashTests = 0
        window.maskMode = 0
        window.closePopups()
        window.cameraValueGetComplete()
        compare(window.height, Logic.compactHeight)
        heights = []
        lastHeight = window.height
    }

    function test_textValueFormat_data() {
        return [
            { tag: "manual 1280", index: u.FlshManual_1280, type: "manual", text: "1/128" },
            { tag: "manual 13", index: u.FlshManual_13, type: "manual", text: "1/1.3" },
            { tag: "manual full", index: u.FlshManual_Full, type: "manual", text: "1/1" },
            { tag: "-5 thirds", index: u.FlshAdj_0 - 5, type: "adjust", text: "-1 2/3 EV" },
            { tag: "-4 thirds", index: u.FlshAdj_0 - 4, type: "adjust", text: "-1 1/3 EV" },
            { tag: "-2 thirds", index: u.FlshAdj_0 - 2, type: "adjust", text: "-2/3 EV" },
            { tag: "0", index: u.FlshAdj_0, type: "adjust", text: "0 EV" },
            { tag: "3 thirds", index: u.FlshAdj_0 + 3, type: "adjust", text: "1 EV" },
            { tag: "+3 EV", index: u.FlshAdj_3, type: "adjust", text: "3 EV" },
            { tag: "unknown", index: -1, type: "adjust", text: "-" }
        ]
    }
    function test_textValueFormat(data) {
        compare(window.textValueFormat(data.index, data.type), data.text)
    }
    function test_valueTextsOfCameraValues() {
        compare(Logic.manualText(1280), "1/128")
        compare(Logic.manualText(13), "1/1.3")
        compare(Logic.manualText(0), "1/1")
        compare(Logic.adjustText(0x8005), "-1 2/3 EV")
        compare(Logic.adjustText(0x8004), "-1 1/3 EV")
        compare(Logic.adjustText(0x8002), "-2/3 EV")
        compare(Logic.adjustText(0x8000), "0 EV")
        compare(Logic.adjustText(3), "1 EV")
    }

    function test_theUsersWirelessChangeAnimatesAndTheCamerasResizesAtOnce() {
        const button = window.wirelessButton
        verify(button.enabled)
        mouseClick(button)
        compare(flash.wirelessMode, u.WirM_On)
        verify(window.animationTimer.running)
        verify(!button.enabled, "disabled while the window grows")
        compare(button.buttonText, qsTranslate("KTFlashWindow", "Wireless Mode") + " "
                + qsTranslate("KTFlashWindow", "ON"))
        tryVerify(function () { return !window.animationTimer.running })
        compare(heights, [421, 571, 696])
        compare(window.minimumHeight, 696)
        compare(window.maximumHeight, 696)
        verify(button.enabled)
        verify(button.checked)

        // The camera turns wireless off: the window shrinks at once.
        heights = []
        lastHeight = window.height
        flash.fromCamera("wirelessMode", u.WirM_Off)
        compare(window.height, 271)
        compare(heights.filter(function (h) { return h > 271 && h < 696 }), [], "no step between")
        verify(!window.animationTimer.running)
        verify(!button.checked)
        compare(window.maximumHeight, 271)
    }

    function test_aClickOnTheWirelessLineWritesTheOtherMode() {
        flash.recording = true
        mouseClick(window.wirelessButton)
        compare(flash.writes, ["wirelessMode=" + u.WirM_On])
    }

    function test_aWirelessModeWithoutChoicesLeavesTheLineDisabled() {
        flash.caps = Object.assign({}, flash.caps, { wirelessMode: [] })
        flash.wirModeFlgNumChanged()
        verify(!window.wirelessButton.enabled)
    }

    function test_theCameraMenuShowsTheMaskAndClosesThePopups() {
        full()
        mouseClick(item("btnFlashMode"))
        tryVerify(function () { return window.optionButtonPopup.visible })
        mouseClick(row("rowA").btn3)
        verify(window.sliderPopup.visible)

        device.cameraStatus = u.CamStatus_Menu_Displayed
        compare(window.maskMode, Logic.maskCameraMenu)
        verify(window.maskpanel.visible)
        verify(!window.optionButtonPopup.visible)
        verify(!window.sliderPopup.visible)

        device.cameraStatus = u.CamStatus_Playing
        compare(window.maskMode, Logic.maskCameraBusy)
        device.cameraStatus = u.CamStatus_Standby
        device.cameraStatusCompleteNotify()
        compare(window.maskMode, 0)
        verify(!window.maskpanel.visible)
    }

    function test_otherWindowsAndTheConnectionSetTheirBits() {
        utilities.preferenceWindowVisibleChangedNotify(true)
        utilities.searchCamWindowVisibleChangedNotify(true)
        compare(window.maskMode, Logic.maskPreferences | Logic.maskSearchWindow)
        device.camConnectStatus = u.CamConnectSts_Connecting
        compare(window.maskMode, Logic.maskPreferences | Logic.maskSearchWindow | Logic.maskConnecting)
        utilities.preferenceWindowVisibleChangedNotify(false)
        utilities.searchCamWindowVisibleChangedNotify(false)
        device.camConnectStatus = u.CamConnectSts_Success
        compare(window.maskMode, 0)
    }

    function test_cancelInTheSliderPopupLeavesTheValue() {
        full()
        const b = row("rowA").btn3
        compare(b.optionText, "1/128")
        flash.recording = true
        mouseClick(b)
        const popup = window.sliderPopup
        verify(popup.visible)
        compare(popup.btnId, 103)
        compare(popup.sliderObj.curIndex, u.FlshManual_1280)
        popup.sliderObj.send(u.FlshManual_Full)
        mouseClick(findChild(popup, "cancelButton"))
        verify(!popup.visible)
        compare(flash.writes, [])
        compare(flash.aGroupFlashManual, u.FlshManual_1280)
        compare(b.value, u.FlshManual_1280)
        compare(b.optionText, "1/128")
    }

    function test_okInTheSliderPopupWritesAndShowsTheValue() {
        full()
        const b = row("rowA").btn3
        flash.recording = true
        mouseClick(b)
        window.sliderPopup.sliderObj.send(u.FlshManual_Full)
        mouseClick(findChild(window.sliderPopup, "okButton"))
        compare(flash.writes, ["aGroupFlashManual=" + u.FlshManual_Full])
        compare(b.optionText, "1/1")
        compare(b.optionTextTooltip, "<HTML>" + row("rowA").label3BText + "<br>"
                + qsTranslate("KTFlashWindow", "Flash Light Manual") + "<br>1/1</HTML>")
    }

    function test_aClickBesideTheSliderPopupClosesItWithoutAWrite() {
        full()
        flash.recording = true
        mouseClick(row("rowA").btn2)
        verify(window.sliderPopup.visible)
        compare(window.sliderPopup.btnId, 102)
        mouseClick(findChild(window.sliderPopup, "backdrop"), 2, 2)
        verify(!window.sliderPopup.visible)
        compare(flash.writes, [])
    }

    // The popup closes on the press beside its frame, so that a press that moves before its
    // release (a hand, a touchpad) is no choice either.
    function test_aPressBesideTheSliderPopupClosesItAtOnceWithoutAWrite() {
        full()
        flash.recording = true
        mouseClick(row("rowA").btn2)
        verify(window.sliderPopup.visible)
        mousePress(findChild(window.sliderPopup, "backdrop"), 2, 2)
        verify(!window.sliderPopup.visible)
        mouseRelease(window.contentItem, 40, 40)
        compare(flash.writes, [])
    }

    function test_aCameraChangeMovesTheOpenPopupsSlider() {
        full()
        mouseClick(row("rowA").btn3)
        flash.aGroupFlashManual = u.FlshManual_13
        compare(window.sliderPopup.sliderObj.curIndex, u.FlshManual_13)
        compare(row("rowA").btn3.optionText, "1/1.3")
    }

    function test_controlsWithoutChoicesAreDisabled() {
        verify(row("rowA").btn2.enabled)
        verify(!row("rowC").btn2.enabled)
        verify(!row("rowC").btn3.enabled)
        // One choice: shown, not offered.
        flash.fromCamera("bGroupDimmer", u.GFD_TTL)
        verify(!row("rowB").btn1.enabled)
        compare(row("rowB").btn1.optionText, qsTranslate("KTOptionComponentsProvider", "GFD_TTL"))
        // An unsupported value: "-", the title as tip.
        flash.fromCamera("cGroupDimmer", u.GFD_TTL)
        compare(row("rowC").btn1.optionText, "-")
        compare(row("rowC").btn1.optionTextTooltip, "<html>" + row("rowC").label3BText + "</HTML>")
        verify(item("sliderFlashAdjust").enabled)
        flash.caps = Object.assign({}, flash.caps, { flashAdjust: [] })
        flash.flashAdjustFlgNumChanged()
        verify(!item("sliderFlashAdjust").enabled)
    }

    function test_theAdaptersValuesReachTheControls() {
        flash.flashAdjust = u.FlshAdj_0 - 3
        compare(item("sliderFlashAdjust").curIndex, u.FlshAdj_0 - 3)
        flash.flashMode = u.FlshM_Forced
        compare(item("btnFlashMode").value, u.FlshM_Forced)
        verify(String(item("btnFlashMode").source).endsWith("403_frash.svg"))
        flash.fromCamera("flashDimmer", u.FlshDim_Manual)
        compare(item("btnFlashDimmer").optionText, qsTranslate("KTOptionComponentsProvider", "FlshDim_Manual"))
    }

    function test_aDimmingChoiceInAGroupRowIsWritten() {
        full()
        flash.fromCamera("aGroupDimmer", u.GFD_TTL)
        flash.recording = true
        const b = row("rowA").btn1
        verify(b.enabled)
        mouseClick(b)
        tryVerify(function () { return window.optionButtonPopup.visible && window.optionButtonPopup.frame.enabled })
        const rows = window.optionButtonPopup.objects
        let manual = null
        for (let i = 0; i < rows.length; ++i) {
            if (rows[i].value === u.GFD_Manual)
                manual = rows[i]
        }
        verify(manual !== null)
        mouseClick(manual)
        compare(flash.writes, ["aGroupDimmer=" + u.GFD_Manual])
        verify(!window.optionButtonPopup.visible)
    }

    function test_testEmission() {
        full()
        const b = item("testButton")
        mouseClick(b)
        compare(device.flashTests, 1)
    }
}
