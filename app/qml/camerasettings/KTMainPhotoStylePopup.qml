import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Templates as T
import KT 1.0 as KT
import "../common"
import "../capture"

// The photo-style window: the style at the top, the parameters that the style and the camera
// offer below it (sliders and option buttons, from KTMainPSComponentsProvider), Ok and Cancel at
// the bottom. Edits reach the camera at once through the adapter's properties; the camera's
// photo-style backup, taken when the window opens, makes them cancellable. Since the signals'
// names begin with "on", connect them with Connections or .connect().
Window {
    id: root

    signal onOKClicked()
    signal onCancelClicked()

    // The palette.
    readonly property color backgroundDark: "#07090d"
    readonly property color backgroundLight: "#292b2d"
    readonly property color foregroundDark: "#808080"
    readonly property color foregroundLight: "#c6c6c6"
    readonly property color hovered: "#434343"
    readonly property color pressed: "#5c5c5c"
    readonly property color checked: "#ffbf1f"
    readonly property color titleText: "#808080"
    readonly property color valueText: "#ffffff"
    readonly property color headerText: "#ffffff"
    readonly property color lines: "#000000"

    readonly property int headerTitleHeight: 36
    readonly property int headerButtonHeight: 50
    readonly property int areaWidth: 400
    // Where the rows scroll, their bar stands in a strip of its own beside them (a press on a
    // row's edge would move the bar): the window is as much wider.
    readonly property bool rowsScroll: flickable.contentHeight > areaHeight
    readonly property int barStrip: rowsScroll ? scrollBar.width : 0
    readonly property int rowHeight: 77
    readonly property int shownRows: 6
    readonly property int areaHeight: shownRows * rowHeight + (shownRows - 1)
    readonly property int barHeight: 40
    readonly property int borderWidth: 2

    // The style shown and the name of its parameter list ("" for a style without one).
    property int value: -1
    property string target: ""
    property var objects: []
    property real savedContentY: 0
    property real savedContentHeight: 0
    property int currentSelectedPhotoStyle: -1
    property bool isLoadObject: false
    // Set by the main window's button before present.
    property string popup_target: ""

    readonly property alias provider: provider
    readonly property alias optionPopup: optionPopup
    readonly property alias styleButton: styleButton
    readonly property alias flickable: flickable
    readonly property alias column: column

    title: qsTr("Photo Style")
    flags: Qt.FramelessWindowHint | Qt.Dialog
    modality: Qt.ApplicationModal
    visible: false
    color: lines
    width: frame.width
    height: frame.height
    minimumWidth: frame.width
    maximumWidth: frame.width
    minimumHeight: frame.height
    maximumHeight: frame.height

    KTMainPSComponentsProvider {
        id: provider
    }

    // Style to list: the styles with parameters have a list psLookNN; the others none.
    function targetForValue(style) {
        if (style < 0 || style > 53 || (style >= 30 && style <= 34) || (style >= 36 && style <= 39)
                || style === 46 || style === 47)
            return ""
        return "psLook" + (style < 10 ? "0" : "") + style
    }

    function supports(comp) {
        return deviceAdapter.photoStyleCompCapability(comp) === KT.DeviceAdapter.Ternary_True
    }

    function isSliderRow(row) {
        return row.objectName === provider.sliderComponentName
                || row.objectName === provider.sliderComponentPositiveName
    }

    // Rebuilds the parameter rows of `target`.
    function loadObjects() {
        clearObjects()
        isLoadObject = true
        savedContentHeight = flickable.contentHeight
        flickable.contentHeight = 0
        const list = target === "" ? [] : provider[target]
        const created = []
        let height = 0
        for (let i = 0; list !== undefined && i < list.length; ++i) {
            const row = list[i]
            if (!supports(row.properties.value))
                continue
            const item = row.component.createObject(column, row.properties)
            if (item === null)
                continue
            const t = row.properties.target
            const current = deviceAdapter[t]
            // (The layout places the row later; its y is the rows' heights above it.)
            const rowY = height
            relabel(item, t)
            if (isSliderRow(item)) {
                const slider = item.slider
                slider.target = t
                slider.minVal = deviceAdapter[t + "Min"]()
                slider.maxVal = deviceAdapter[t + "Max"]()
                slider.stepVal = deviceAdapter[t + "Step"]()
                // One step per level, whatever the level step.
                slider.modelNum = slider.maxVal - slider.minVal + 1
                slider.curIndex = 6
                slider.curVal = current
                slider.curIndex = current - slider.minVal
                // Camera-side changes move the slider (read from the adapter, as a fake's
                // change signals carry no value).
                item.follow = function () {
                    slider.curVal = deviceAdapter[t]
                    slider.curIndex = deviceAdapter[t] - slider.minVal
                }
                deviceAdapter[t + "Changed"].connect(item.follow)
            } else {
                const button = item.button
                item.provider = provider
                button.componentsProvider = provider
                button.popup = optionPopup
                button.popupTitle = qsTranslate("KTMainPSComponentsProvider", item.text)
                button.target = t
                const y = flickable.y + rowY + button.y + (button.height - 36) / 2
                button.popupX = flickable.x + button.x + (button.width - 107) / 2
                provider.savePopupY = y
                button.optionSelect(current)
                // The camera's own changes refresh the choice shown.
                item.follow = function () {
                    if (!(optionPopup.visible && optionPopup.popup_target === button.target))
                        button.optionSelect(deviceAdapter[t])
                }
                deviceAdapter[t + "Changed"].connect(item.follow)
            }
            created.push(item)
            height += item.height + 1
        }
        // Blank rows up to six, which do not count in the content's height.
        for (let i = created.length; i < shownRows; ++i) {
            const blank = blankRow.createObject(column)
            if (blank !== null)
                created.push(blank)
        }
        objects = created
        // Every button's popup opens at the height kept for the last one.
        for (let i = 0; i < created.length; ++i) {
            if (created[i].placePopup !== undefined)
                created[i].placePopup()
        }
        flickable.contentHeight = height
    }

    // With a second LUT the first density and LUT rows say so (not in the LUT style's list).
    function relabel(item, t) {
        if (target === "psLook49")
            return
        if (t === "pscDensity" && deviceAdapter.pscDensity2Available()) {
            item.text = "PSC_Density1"
            item.source = "qrc:/images/ps_lut1_concentration.svg"
        } else if (t === "pscLUT" && deviceAdapter.pscLUT2Available()) {
            item.text = "PSC_LUT1"
            item.source = "qrc:/images/ps_lut1.svg"
        }
    }

    function clearObjects() {
        for (let i = 0; i < objects.length; ++i) {
            const item = objects[i]
            if (item.follow !== undefined && item.follow !== null) {
                const signal = deviceAdapter[item.target + "Changed"]
                if (signal !== undefined)
                    signal.disconnect(item.follow)
                item.follow = null
            }
            item.destroy()
        }
        objects = []
    }

    function photoStyleSetting() {
        const style = deviceAdapter.photoStyle
        if (style === -1)
            return
        styleButton.optionSelect(style)
        value = style
        target = targetForValue(style)
        const before = flickable.contentHeight
        loadObjects()
        const after = flickable.contentHeight
        if (after < before)
            savedContentY = Math.max(0, savedContentY - (before - after))
        if (style === currentSelectedPhotoStyle) {
            flickable.contentY = Math.min(savedContentY, Math.max(0, after - areaHeight))
        } else {
            flickable.contentY = 0
            savedContentY = 0
            currentSelectedPhotoStyle = style
        }
        isLoadObject = false
    }

    // Shown centred on (x, y) inside the available desktop of the screen at (vX, vY), or centred
    // on the screen without a position.
    function present(x, y, vX, vY, popupTitle, targetValue) {
        deviceAdapter.adp_KRV_func_api_Rec_Ctrl_Backup_PhotoStyle_Req()
        if (popupTitle !== undefined && popupTitle !== "")
            header.text = popupTitle
        if (targetValue !== undefined)
            value = targetValue
        photoStyleSetting()
        if (x === undefined || y === undefined || vX === undefined || vY === undefined) {
            root.x = (Screen.desktopAvailableWidth - width) / 2
            root.y = (Screen.desktopAvailableHeight - height) / 2
        } else {
            const left = utilities.availableDesktopX(vX, vY)
            const top = utilities.availableDesktopY(vX, vY)
            const right = left + utilities.availableDesktopWidth(vX, vY)
            const bottom = top + utilities.availableDesktopHeight(vX, vY)
            root.x = Math.max(left, Math.min(right - width, x - width / 2))
            root.y = Math.max(top, Math.min(bottom - height, y - height / 2))
        }
        show()
    }

    function ok() {
        savedContentY = 0
        deviceAdapter.adp_KRV_func_api_Rec_Ctrl_Del_Backup_Req()
        root.onOKClicked()
        dismiss()
    }
    function cancel() {
        savedContentY = 0
        deviceAdapter.adp_KRV_func_api_Rec_Ctrl_Restore_PhotoStyle_Req()
        deviceAdapter.adp_KRV_func_api_Rec_Ctrl_Del_Backup_Req()
        root.onCancelClicked()
        dismiss()
    }
    // The main window closing its popups: the edits stay, the backup goes.
    function forceClose() {
        deviceAdapter.adp_KRV_func_api_Rec_Ctrl_Del_Backup_Req()
        dismiss()
    }
    function dismiss() {
        if (optionPopup.visible)
            optionPopup.dismiss()
        hide()
        clearObjects()
    }
    // Escape closes an open list of the window first, then the window as Cancel does.
    Shortcut {
        sequence: "Escape"
        enabled: root.visible
        onActivated: optionPopup.visible ? optionPopup.dismiss() : root.cancel()
    }

    Connections {
        target: deviceAdapter
        ignoreUnknownSignals: true
        function onPhotoStyleCapabilityChanged() { root.photoStyleSetting() }
        function onPhotoStyleCompFlgNumChanged() { root.photoStyleSetting() }
        function onPscPhotoModeChanged() { root.photoStyleSetting() }
        function onPscISOChanged() { root.photoStyleSetting() }
        function onPscDualISOChanged() { root.photoStyleSetting() }
        function onPscGainChanged() { root.photoStyleSetting() }
        function onPscDensityChanged() { root.photoStyleSetting() }
        function onPscDensity2Changed() { root.photoStyleSetting() }
    }

    Component.onCompleted: photoStyleSetting()

    Component {
        id: blankRow
        Rectangle {
            objectName: "blankComponent"
            implicitWidth: 400
            implicitHeight: 77
            color: root.backgroundDark
        }
    }

    Rectangle {
        id: frame
        objectName: "frame"
        width: root.areaWidth + root.barStrip + 2 * root.borderWidth
        height: 2 * root.borderWidth + root.headerTitleHeight + root.headerButtonHeight + root.areaHeight
                + root.barHeight
        color: root.lines
        border.width: root.borderWidth
        border.color: root.foregroundLight

        Rectangle {
            objectName: "headerBar"
            x: root.borderWidth
            y: root.borderWidth
            width: root.areaWidth + root.barStrip
            height: root.headerTitleHeight
            color: root.backgroundDark
            Text {
                id: header
                objectName: "headerText"
                anchors.fill: parent
                anchors.leftMargin: 12
                text: qsTr("Photo Style")
                color: root.headerText
                verticalAlignment: Text.AlignVCenter
                font.family: utilities.getFontFamily()
                font.pixelSize: 15
                font.bold: true
            }
        }

        KTOptionButton {
            id: styleButton
            objectName: "styleButton"
            x: root.borderWidth
            y: root.borderWidth + root.headerTitleHeight
            width: root.areaWidth + root.barStrip
            height: root.headerButtonHeight
            type: "optionWithImageAndText"
            target: "photoStyle"
            popupTitle: header.text
            popup: optionPopup
            componentsProvider: provider
            popupX: x + (width - 340) / 2
            popupY: 0
        }

        Flickable {
            id: flickable
            objectName: "contentFlickable"
            x: root.borderWidth
            y: root.borderWidth + root.headerTitleHeight + root.headerButtonHeight
            width: root.areaWidth + root.barStrip
            height: root.areaHeight
            contentWidth: root.areaWidth
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            interactive: !optionPopup.visible
            onContentYChanged: {
                provider.updatePopup = contentY
                // The load's own changes are not kept.
                if (!root.isLoadObject)
                    root.savedContentY = contentY
            }
            T.ScrollBar.vertical: KTScrollBar {
                id: scrollBar
                objectName: "scrollBar"
                visible: root.rowsScroll
            }
            ColumnLayout {
                id: column
                objectName: "contentColumn"
                width: root.areaWidth
                spacing: 1
            }
        }

        Row {
            x: root.borderWidth
            y: flickable.y + flickable.height
            spacing: 2
            KTRectangleButton {
                objectName: "okButton"
                width: (root.areaWidth + root.barStrip) / 2 - 1
                height: root.barHeight
                type: "action"
                buttonText: qsTr("Ok")
                onClicked: root.ok()
            }
            KTRectangleButton {
                objectName: "cancelButton"
                width: (root.areaWidth + root.barStrip) / 2 - 1
                height: root.barHeight
                type: "action"
                buttonText: qsTr("Cancel")
                onClicked: root.cancel()
            }
        }
    }

    KTOptionButtonPopup {
        id: optionPopup
        objectName: "optionPopup"
        z: 100
        maximumPopupHeight: root.height * 0.8
    }
}
