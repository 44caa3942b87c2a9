import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import KT 1.0 as KT
import "../common"
import "../capture"
import "KTFlashLogic.js" as Logic

// The flash window of the selected camera: dimming, mode, synchro, exposure link, compensation
// and manual output of the flash; a wireless line that grows the window to the wireless panel
// (channel, FP, communication power and the built-in flash and groups A, B and C); the test
// flash. It only reflects `flashAdapter`: every control follows the adapter's change, count and
// inner signals, and writes go to the adapter, which puts a refused value back.
Window {
    id: root
    objectName: "flashWindow"

    // (Not a binding: the user's own wireless change arrives as the inner signal only.)
    property bool compact: true
    property int maskMode: 0
    // The period of the wireless animation; tests shorten it.
    property int animationInterval: 50
    property int animationGoal: Logic.compactHeight

    readonly property alias wirelessButton: wirelessButton
    readonly property alias animationTimer: animationTimer
    readonly property alias optionButtonPopup: optionButtonPopup
    readonly property alias sliderPopup: sliderPopup
    readonly property alias maskpanel: maskpanel
    readonly property alias flashComponentsProvider: flashComponentsProvider

    title: qsTr("Flash")
    flags: Qt.Dialog | Qt.WindowTitleHint | Qt.WindowSystemMenuHint | Qt.WindowMinimizeButtonHint
           | Qt.WindowCloseButtonHint | Qt.MSWindowsFixedSizeDialogHint
    width: Logic.windowWidth
    minimumWidth: Logic.windowWidth
    maximumWidth: Logic.windowWidth
    height: Logic.compactHeight
    minimumHeight: Logic.compactHeight
    maximumHeight: Logic.compactHeight
    // The height its content takes (compact, full, or on the way). The window is no higher than
    // its screen offers; the content scrolls in what is left.
    property int contentHeight: Logic.compactHeight
    readonly property int roomHeight: windowStateSaver.roomHeight
    color: "#07090d"

    // ---- values ----------------------------------------------------------------------------------

    function value(prop) {
        const v = flashAdapter[prop]
        return v === undefined ? -1 : v
    }
    function count(prop) {
        return flashAdapter[prop + "CapabilityNum"]()
    }

    // A value as the group buttons show it: "manual" output as "1/128", "adjust" (or "exposure")
    // compensation as "-1 1/3 EV"; "-" for an unknown index.
    function textValueFormat(index, type) {
        if (index === undefined || index < 0)
            return "-"
        if (type === "manual")
            return Logic.manualText(utilities.enumFlashManualToVal(index))
        return Logic.adjustText(type === "exposure" ? utilities.enumExposureToVal(index)
                                                    : utilities.enumFlashAdjToVal(index))
    }

    // ---- refreshing the controls ------------------------------------------------------------------

    // The option buttons by the property they edit.
    function optionButton(prop) {
        switch (prop) {
        case "flashDimmer": return btnFlashDimmer
        case "flashMode": return btnFlashMode
        case "flashSync": return btnFlashSync
        case "exposureLink": return btnExposureLink
        case "wirelessChannel": return btnWirelessChannel
        case "wirelessFP": return btnWirelessFP
        case "wirelessComPower": return btnWirelessComPower
        case "buildInFlashDimmer": return rowBuildIn.btn1
        case "aGroupDimmer": return rowA.btn1
        case "bGroupDimmer": return rowB.btn1
        case "cGroupDimmer": return rowC.btn1
        default: return null
        }
    }
    // The compensation and manual-output buttons of the groups: row, button, kind and popup id.
    function groupButton(prop) {
        switch (prop) {
        case "buildInFlashAdjust": return { row: rowBuildIn, button: rowBuildIn.btn2, kind: "adjust", id: 100 }
        case "buildInFlashManual": return { row: rowBuildIn, button: rowBuildIn.btn3, kind: "manual", id: 101 }
        case "aGroupFlashAdjust": return { row: rowA, button: rowA.btn2, kind: "adjust", id: 102 }
        case "aGroupFlashManual": return { row: rowA, button: rowA.btn3, kind: "manual", id: 103 }
        case "bGroupFlashAdjust": return { row: rowB, button: rowB.btn2, kind: "adjust", id: 104 }
        case "bGroupFlashManual": return { row: rowB, button: rowB.btn3, kind: "manual", id: 105 }
        case "cGroupFlashAdjust": return { row: rowC, button: rowC.btn2, kind: "adjust", id: 106 }
        case "cGroupFlashManual": return { row: rowC, button: rowC.btn3, kind: "manual", id: 107 }
        default: return null
        }
    }
    function propertyOfPopup(id) {
        for (const prop of Logic.groupProperties) {
            if (groupButton(prop).id === id)
                return prop
        }
        return ""
    }

    function refresh(prop) {
        if (prop === "wirelessMode") {
            wirelessFromCamera()
            return
        }
        if (prop === "flashAdjust" || prop === "flashManual") {
            const slider = prop === "flashAdjust" ? sliderFlashAdjust : sliderFlashManual
            slider.enabled = count(prop) !== 0
            if (value(prop) >= 0)
                slider.curIndex = value(prop)
            return
        }
        const group = groupButton(prop)
        if (group !== null) {
            const index = value(prop)
            const b = group.button
            const text = textValueFormat(index, group.kind)
            b.enabled = count(prop) !== 0
            b.value = index
            b.optionText = text
            b.optionTextTooltip = Logic.groupTooltip(group.row.label3BText,
                                                     kindLabel(group.kind), text)
            if (sliderPopup.visible && sliderPopup.btnId === group.id && sliderPopup.sliderObj !== null
                    && index >= 0)
                sliderPopup.sliderObj.curIndex = index
            return
        }
        const button = optionButton(prop)
        if (button !== null)
            button.optionSelect(value(prop))
    }
    function kindLabel(kind) {
        return kind === "manual" ? qsTr("Flash Light Manual") : qsTr("Flash Light Adjustment")
    }

    function cameraValueGetComplete() {
        for (const prop of Logic.propertyOrder)
            refresh(prop)
    }

    // ---- the wireless line and the window's height -------------------------------------------------

    // A window about to grow past the bottom of its screen moves up first, so that all of it
    // stays in view. Of fixed size at every step of the animation too.
    function fixHeight(h) {
        contentHeight = h
        const shown = Math.min(h, roomHeight)
        windowStateSaver.keepInView(shown)
        windowStateSaver.setFixedHeight(shown)
    }
    onVisibleChanged: {
        if (visible && !animationTimer.running)
            fixHeight(animationGoal)
    }
    onRoomHeightChanged: {
        if (!animationTimer.running)
            fixHeight(contentHeight)
    }
    // A wireless change the camera reported (or a new count): the height follows at once.
    function wirelessFromCamera() {
        closePopups()
        animationTimer.stop()
        compact = value("wirelessMode") !== KT.Utilities.WirM_On
        wirelessButton.checked = !compact
        wirelessButton.enabled = count("wirelessMode") !== 0
        animationGoal = Logic.heightFor(compact)
        fixHeight(animationGoal)
    }
    // The user's own change, confirmed by the adapter: the height grows or shrinks in steps.
    function wirelessFromUser(mode) {
        const goalCompact = mode !== KT.Utilities.WirM_On
        wirelessButton.checked = !goalCompact
        if (animationTimer.running) {
            wirelessButton.enabled = true
            return
        }
        compact = goalCompact
        animationGoal = Logic.heightFor(compact)
        if (contentHeight === animationGoal) {
            fixHeight(animationGoal)
            wirelessButton.enabled = count("wirelessMode") !== 0
            return
        }
        wirelessButton.enabled = false
        animationTimer.start()
    }
    function wirelessClicked() {
        wirelessButton.checked = !compact
        wirelessButton.enabled = false
        log("wirelessButton", compact ? "on" : "off")
        flashAdapter.wirelessMode = compact ? KT.Utilities.WirM_On : KT.Utilities.WirM_Off
        // A refused write restores the value and emits the change, which enables it again; an
        // unchanged one emits nothing.
        if (!animationTimer.running && value("wirelessMode") === (compact ? KT.Utilities.WirM_Off
                                                                          : KT.Utilities.WirM_On))
            wirelessButton.enabled = count("wirelessMode") !== 0
    }

    Timer {
        id: animationTimer
        interval: root.animationInterval
        repeat: true
        onTriggered: {
            const next = Logic.animationStep(root.contentHeight, root.animationGoal)
            root.fixHeight(next)
            if (next !== root.animationGoal)
                return
            stop()
            root.wirelessButton.enabled = root.count("wirelessMode") !== 0
        }
    }

    // ---- popups and the mask ----------------------------------------------------------------------

    function closePopups() {
        optionButtonPopup.dismiss()
        sliderPopup.dismiss()
    }
    function initSetupTetherMode() {
        closePopups()
    }
    function setMask(bit, on) {
        maskMode = Logic.withBit(maskMode, bit, on)
    }
    readonly property var busyStatuses: [KT.Utilities.CamStatus_MovRec_Others,
        KT.Utilities.CamStatus_Playing, KT.Utilities.CamStatus_Processing]
    function cameraStatusSetting() {
        maskMode = Logic.maskForStatus(maskMode, deviceAdapter.cameraStatus,
                                       KT.Utilities.CamStatus_Menu_Displayed, busyStatuses)
    }
    function cameraStatusComplete() {
        const s = deviceAdapter.cameraStatus
        if (s !== KT.Utilities.CamStatus_Menu_Displayed && busyStatuses.indexOf(s) < 0) {
            setMask(Logic.maskCameraBusy, false)
            setMask(Logic.maskCameraMenu, false)
        }
    }
    function connectionSetting() {
        const s = deviceAdapter.camConnectStatus
        if (s === KT.Utilities.CamConnectSts_Connecting)
            setMask(Logic.maskConnecting, true)
        else if (s === KT.Utilities.CamConnectSts_Unknown || s === KT.Utilities.CamConnectSts_Success
                 || s === KT.Utilities.CamConnectSts_SuccessBackground)
            setMask(Logic.maskConnecting, false)
    }
    onMaskModeChanged: {
        if (maskMode !== 0)
            closePopups()
    }
    onActiveChanged: {
        if (active && maskMode !== 0)
            utilities.preferenceWindowActive()
    }

    function openSliderPopup(prop) {
        const group = groupButton(prop)
        const b = group.button
        b.button_id = group.id
        const place = b.mapToItem(contentItem, 0, b.height)
        log("openSliderPopup", group.id)
        sliderPopup.present(place.x, place.y, b, flashComponentsProvider[prop], group.id)
    }

    function log(text, v) {
        ktLog.log(KT.TagDef.RecLvl_Info, 0, "KTFlashWindow " + text, String(v))
    }

    // ---- the children -------------------------------------------------------------------------------

    KTLogCollector { id: ktLog; logWindowName: "KTFlashWindow" }
    KTWindowStateSaver {
        id: windowStateSaver
        window: root
        targetWindow: KT.ApplicationSettings.WinList_Flash
        defaultWidth: root.minimumWidth
        defaultHeight: root.minimumHeight
        contentHeight: root.contentHeight
    }
    KTOptionComponentsProvider { id: optionComponentsProvider }
    KTFlashComponentsProvider { id: flashComponentsProvider }

    KTScrollArea {
        id: scroller
        objectName: "flashScroller"
        anchors.fill: parent
        contentHeight: root.contentHeight
        windowContentWidth: Logic.windowWidth

        Column {
            id: content
            x: 1
            width: Logic.windowWidth - 2

            // Three rows: dimming, mode and synchro; exposure link and compensation; manual output.
            Item {
                width: parent.width
                height: 3 * Logic.cellHeight
                KTFlashGridLayout {
                    columns: 3
                    rows: 3
                    columnSpacing: 0
                    rowSpacing: 0
                    KTOptionButton {
                        id: btnFlashDimmer
                        objectName: "btnFlashDimmer"
                        Layout.preferredWidth: Logic.cellWidth
                        Layout.preferredHeight: Logic.cellHeight
                        type: "optionWithStyledSelectedText"
                        fontPixelSize: 17
                        windowType: "flash"
                        labelText: qsTr("Flash Dimmer")
                        popupTitle: qsTr("Flash Dimmer")
                        target: "flashDimmer"
                        popup: optionButtonPopup
                        componentsProvider: optionComponentsProvider
                        logCol: ktLog
                        logFile: "btnFlashDimmer"
                    }
                    KTOptionButton {
                        id: btnFlashMode
                        objectName: "btnFlashMode"
                        Layout.preferredWidth: Logic.cellWidth
                        Layout.preferredHeight: Logic.cellHeight
                        type: "optionWithImage"
                        windowType: "flash"
                        labelText: qsTr("Flash Mode")
                        popupTitle: qsTr("Flash Mode")
                        target: "flashMode"
                        popup: optionButtonPopup
                        componentsProvider: optionComponentsProvider
                        logCol: ktLog
                        logFile: "btnFlashMode"
                    }
                    KTOptionButton {
                        id: btnFlashSync
                        objectName: "btnFlashSync"
                        Layout.preferredWidth: Logic.cellWidth
                        Layout.preferredHeight: Logic.cellHeight
                        type: "optionWithStyledSelectedText"
                        fontPixelSize: 17
                        windowType: "flash"
                        labelText: qsTr("Flash Sync")
                        popupTitle: qsTr("Flash Sync")
                        target: "flashSync"
                        popup: optionButtonPopup
                        componentsProvider: optionComponentsProvider
                        logCol: ktLog
                        logFile: "btnFlashSync"
                    }
                    KTOptionButton {
                        id: btnExposureLink
                        objectName: "btnExposureLink"
                        Layout.preferredWidth: Logic.cellWidth
                        Layout.preferredHeight: Logic.cellHeight
                        type: "optionWithStyledSelectedText"
                        fontPixelSize: 17
                        windowType: "flash"
                        labelText: qsTr("Exposure Link")
                        popupTitle: qsTr("Exposure Link")
                        target: "exposureLink"
                        popup: optionButtonPopup
                        componentsProvider: optionComponentsProvider
                        logCol: ktLog
                        logFile: "btnExposureLink"
                    }
                    Rectangle {
                        Layout.columnSpan: 2
                        Layout.preferredWidth: 2 * Logic.cellWidth
                        Layout.preferredHeight: Logic.cellHeight
                        color: "#07090d"
                        KTFlashSlider {
                            id: sliderFlashAdjust
                            objectName: "sliderFlashAdjust"
                            anchors.fill: parent
                            optionText: qsTr("Flash Intensity Setting")
                            type: slider_type_adjust
                            windowType: slider_window_flash
                            target: "flashAdjust"
                            enabled: false
                            onSliderValueChanged: (index) => root.log("sliderFlashAdjust", index)
                        }
                    }
                    Rectangle {
                        Layout.columnSpan: 3
                        Layout.preferredWidth: 3 * Logic.cellWidth
                        Layout.preferredHeight: Logic.cellHeight
                        color: "#07090d"
                        KTFlashSlider {
                            id: sliderFlashManual
                            objectName: "sliderFlashManual"
                            anchors.fill: parent
                            optionText: qsTr("Manual Flash Emission Setting")
                            type: slider_type_manual
                            windowType: slider_window_flash
                            target: "flashManual"
                            enabled: false
                            onSliderValueChanged: (index) => root.log("sliderFlashManual", index)
                        }
                    }
                }
            }

            // The wireless line: the panel below shows while it is on.
            Rectangle {
                width: parent.width
                height: Logic.lineHeight
                color: "#07090d"
                KTRectangleButton {
                    id: wirelessButton
                    objectName: "wirelessButton"
                    x: 1
                    y: 2
                    width: parent.width - 2
                    height: Logic.lineHeight - 4
                    type: "action_left"
                    fillColor: "#292b2d"
                    // Checked shows by the amber text and mark, not by the background.
                    checkedColor: "#292b2d"
                    enabled: false
                    buttonText: qsTr("Wireless Mode") + " " + (root.compact ? qsTr("OFF") : qsTr("ON"))
                    onClicked: root.wirelessClicked()
                    Image {
                        objectName: "wirelessImage"
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        source: root.compact ? "qrc:/images/button_expand.svg"
                                             : "qrc:/images/button_shrink.svg"
                        opacity: wirelessButton.enabled ? 1 : 0.4
                    }
                    Rectangle {
                        objectName: "wirelessCheckMark"
                        x: 0
                        y: 2
                        width: 4
                        height: parent.height - 4
                        color: "#ffbf1f"
                        visible: wirelessButton.checked
                    }
                }
            }

            // The wireless panel: channel, FP and communication power; the four groups.
            Item {
                id: wirelessPanel
                objectName: "wirelessPanel"
                width: parent.width
                height: 5 * Logic.cellHeight
                KTFlashGridLayout {
                    columns: 3
                    rows: 5
                    columnSpacing: 0
                    rowSpacing: 0
                    KTOptionButton {
                        id: btnWirelessChannel
                        objectName: "btnWirelessChannel"
                        Layout.preferredWidth: Logic.cellWidth
                        Layout.preferredHeight: Logic.cellHeight
                        type: "optionWithStyledSelectedText"
                        fontPixelSize: 17
                        windowType: "flash"
                        labelText: qsTr("Wireless Channel")
                        popupTitle: qsTr("Wireless Channel")
                        target: "wirelessChannel"
                        popup: optionButtonPopup
                        componentsProvider: optionComponentsProvider
                        logCol: ktLog
                        logFile: "btnWirelessChannel"
                    }
                    KTOptionButton {
                        id: btnWirelessFP
                        objectName: "btnWirelessFP"
                        Layout.preferredWidth: Logic.cellWidth
                        Layout.preferredHeight: Logic.cellHeight
                        type: "optionWithStyledSelectedText"
                        fontPixelSize: 17
                        windowType: "flash"
                        labelText: qsTr("Wireless FP")
                        popupTitle: qsTr("Wireless FP")
                        target: "wirelessFP"
                        popup: optionButtonPopup
                        componentsProvider: optionComponentsProvider
                        logCol: ktLog
                        logFile: "btnWirelessFP"
                    }
                    KTOptionButton {
                        id: btnWirelessComPower
                        objectName: "btnWirelessComPower"
                        Layout.preferredWidth: Logic.cellWidth
                        Layout.preferredHeight: Logic.cellHeight
                        type: "optionWithStyledSelectedText"
                        fontPixelSize: 17
                        windowType: "flash"
                        labelText: qsTr("Wireless Light Intensity")
                        popupTitle: qsTr("Wireless Light Intensity")
                        target: "wirelessComPower"
                        popup: optionButtonPopup
                        componentsProvider: optionComponentsProvider
                        logCol: ktLog
                        logFile: "btnWirelessComPower"
                    }
                    KTFlashThreeButton {
                        id: rowBuildIn
                        objectName: "rowBuildIn"
                        Layout.columnSpan: 3
                        Layout.preferredWidth: 3 * Logic.cellWidth
                        Layout.preferredHeight: Logic.cellHeight
                        label3BText: qsTr("Built-in Flash")
                        btn1.target: "buildInFlashDimmer"
                        btn1.popupTitle: label3BText
                        btn1.popup: optionButtonPopup
                        btn1.componentsProvider: optionComponentsProvider
                        btn1.logCol: ktLog
                        btn1.logFile: "rowBuildIn.btn1"
                        onBtn2Clicked: root.openSliderPopup("buildInFlashAdjust")
                        onBtn3Clicked: root.openSliderPopup("buildInFlashManual")
                    }
                    KTFlashThreeButton {
                        id: rowA
                        objectName: "rowA"
                        Layout.columnSpan: 3
                        Layout.preferredWidth: 3 * Logic.cellWidth
                        Layout.preferredHeight: Logic.cellHeight
                        label3BText: qsTr("A Group")
                        btn1.target: "aGroupDimmer"
                        btn1.popupTitle: label3BText
                        btn1.popup: optionButtonPopup
                        btn1.componentsProvider: optionComponentsProvider
                        btn1.logCol: ktLog
                        btn1.logFile: "rowA.btn1"
                        onBtn2Clicked: root.openSliderPopup("aGroupFlashAdjust")
                        onBtn3Clicked: root.openSliderPopup("aGroupFlashManual")
                    }
                    KTFlashThreeButton {
                        id: rowB
                        objectName: "rowB"
                        Layout.columnSpan: 3
                        Layout.preferredWidth: 3 * Logic.cellWidth
                        Layout.preferredHeight: Logic.cellHeight
                        label3BText: qsTr("B Group")
                        btn1.target: "bGroupDimmer"
                        btn1.popupTitle: label3BText
                        btn1.popup: optionButtonPopup
                        btn1.componentsProvider: optionComponentsProvider
                        btn1.logCol: ktLog
                        btn1.logFile: "rowB.btn1"
                        onBtn2Clicked: root.openSliderPopup("bGroupFlashAdjust")
                        onBtn3Clicked: root.openSliderPopup("bGroupFlashManual")
                    }
                    KTFlashThreeButton {
                        id: rowC
                        objectName: "rowC"
                        Layout.columnSpan: 3
                        Layout.preferredWidth: 3 * Logic.cellWidth
                        Layout.preferredHeight: Logic.cellHeight
                        label3BText: qsTr("C Group")
                        btn1.target: "cGroupDimmer"
                        btn1.popupTitle: label3BText
                        btn1.popup: optionButtonPopup
                        btn1.componentsProvider: optionComponentsProvider
                        btn1.logCol: ktLog
                        btn1.logFile: "rowC.btn1"
                        onBtn2Clicked: root.openSliderPopup("cGroupFlashAdjust")
                        onBtn3Clicked: root.openSliderPopup("cGroupFlashManual")
                    }
                }
            }

            // The test flash.
            Rectangle {
                width: parent.width
                height: Logic.lineHeight
                color: "#07090d"
                KTRectangleButton {
                    id: testButton
                    objectName: "testButton"
                    x: 1
                    y: 2
                    width: parent.width - 2
                    height: Logic.lineHeight - 4
                    fillColor: "#292b2d"
                    buttonText: qsTr("Test Emission")
                    onClicked: {
                        root.log("testButton", "")
                        deviceAdapter.adp_KRV_func_api_Rec_Ctrl_Other_FLASH_TEST()
                    }
                }
            }
        }
    }

    Rectangle {
        id: maskpanel
        objectName: "maskpanel"
        anchors.fill: parent
        z: 50
        color: "black"
        opacity: 0.5
        visible: root.maskMode !== 0
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }
    }

    KTOptionButtonPopup { id: optionButtonPopup; objectName: "optionButtonPopup" }
    KTFlashSliderPopup {
        id: sliderPopup
        objectName: "sliderPopup"
        onOnOKClicked: (btnId) => {
            root.log("sliderPopup ok", btnId)
            root.refresh(root.propertyOfPopup(btnId))
        }
        onOnCancelClicked: (btnId) => root.log("sliderPopup cancel", btnId)
    }

    // ---- the adapters' signals --------------------------------------------------------------------

    Connections {
        target: flashAdapter
        ignoreUnknownSignals: true
        function onFlashDimmerChanged() { root.refresh("flashDimmer") }
        function onFlashDimmerInnerChanged() { root.refresh("flashDimmer") }
        function onFlashDimFlgNumChanged() { root.refresh("flashDimmer") }
        function onFlashModeChanged() { root.refresh("flashMode") }
        function onFlashModeFlgNumChanged() { root.refresh("flashMode") }
        function onFlashSyncChanged() { root.refresh("flashSync") }
        function onFlashSyncFlgNumChanged() { root.refresh("flashSync") }
        function onFlashAdjustChanged() { root.refresh("flashAdjust") }
        function onFlashAdjustFlgNumChanged() { root.refresh("flashAdjust") }
        function onFlashManualChanged() { root.refresh("flashManual") }
        function onFlashManualFlgNumChanged() { root.refresh("flashManual") }
        function onExposureLinkChanged() { root.refresh("exposureLink") }
        function onExpoLinkFlgNumChanged() { root.refresh("exposureLink") }
        function onWirelessModeChanged() { root.wirelessFromCamera() }
        function onWirModeFlgNumChanged() { root.wirelessFromCamera() }
        function onWirelessModeInnerChanged(value) { root.wirelessFromUser(value) }
        function onWirelessChannelChanged() { root.refresh("wirelessChannel") }
        function onWirChFlgNumChanged() { root.refresh("wirelessChannel") }
        function onWirelessFPChanged() { root.refresh("wirelessFP") }
        function onWirFPFlgNumChanged() { root.refresh("wirelessFP") }
        function onWirelessComPowerChanged() { root.refresh("wirelessComPower") }
        function onWirComPowerFlgNumChanged() { root.refresh("wirelessComPower") }
        function onBuildInFlashDimmerChanged() { root.refresh("buildInFlashDimmer") }
        function onBuildInFlashDimFlgNumChanged() { root.refresh("buildInFlashDimmer") }
        function onAGroupDimmerChanged() { root.refresh("aGroupDimmer") }
        function onAGroupDimmerInnerChanged() { root.refresh("aGroupDimmer") }
        function onAGroupDimFlgNumChanged() { root.refresh("aGroupDimmer") }
        function onBGroupDimmerChanged() { root.refresh("bGroupDimmer") }
        function onBGroupDimmerInnerChanged() { root.refresh("bGroupDimmer") }
        function onBGroupDimFlgNumChanged() { root.refresh("bGroupDimmer") }
        function onCGroupDimmerChanged() { root.refresh("cGroupDimmer") }
        function onCGroupDimmerInnerChanged() { root.refresh("cGroupDimmer") }
        function onCGroupDimFlgNumChanged() { root.refresh("cGroupDimmer") }
        function onBuildInFlashAdjustChanged() { root.refresh("buildInFlashAdjust") }
        function onBuildInFlashAdjustFlgNumChanged() { root.refresh("buildInFlashAdjust") }
        function onAGroupFlashAdjustChanged() { root.refresh("aGroupFlashAdjust") }
        function onAGroupFlashAdjustFlgNumChanged() { root.refresh("aGroupFlashAdjust") }
        function onBGroupFlashAdjustChanged() { root.refresh("bGroupFlashAdjust") }
        function onBGroupFlashAdjustFlgNumChanged() { root.refresh("bGroupFlashAdjust") }
        function onCGroupFlashAdjustChanged() { root.refresh("cGroupFlashAdjust") }
        function onCGroupFlashAdjustFlgNumChanged() { root.refresh("cGroupFlashAdjust") }
        function onBuildInFlashManualChanged() { root.refresh("buildInFlashManual") }
        function onBuildInFlashManualFlgNumChanged() { root.refresh("buildInFlashManual") }
        function onAGroupFlashManualChanged() { root.refresh("aGroupFlashManual") }
        function onAGroupFlashManualFlgNumChanged() { root.refresh("aGroupFlashManual") }
        function onBGroupFlashManualChanged() { root.refresh("bGroupFlashManual") }
        function onBGroupFlashManualFlgNumChanged() { root.refresh("bGroupFlashManual") }
        function onCGroupFlashManualChanged() { root.refresh("cGroupFlashManual") }
        function onCGroupFlashManualFlgNumChanged() { root.refresh("cGroupFlashManual") }
    }
    Connections {
        target: deviceAdapter
        ignoreUnknownSignals: true
        function onCameraStatusChanged() { root.cameraStatusSetting() }
        function onCameraStatusCompleteNotify() { root.cameraStatusComplete() }
        function onCamConnectStatusChanged() { root.connectionSetting() }
        function onInitSetupTetherModeChanged() { root.closePopups() }
        function onSwitchCameraNotify() { root.closePopups() }
    }
    Connections {
        target: utilities
        ignoreUnknownSignals: true
        function onPreferenceWindowVisibleChangedNotify(flg) { root.setMask(Logic.maskPreferences, flg) }
        function onSearchCamWindowVisibleChangedNotify(flg) { root.setMask(Logic.maskSearchWindow, flg) }
        function onActivateWindowNotify() {
            if (root.visibility === Window.Minimized)
                root.showNormal()
            root.requestActivate()
        }
    }
}
